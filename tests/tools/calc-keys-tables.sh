#!/usr/bin/env bash
# Runs every sequence of the keystroke tables, each on a fresh calculator, through the native key
# tool and through another build's (the command after the first two arguments, its emulator first)
# and compares what they print, line for line, and their exit status.
#   calc-keys-tables.sh KEY_SEQUENCES_PROGRAM NATIVE_CALC_KEYS COMMAND...
set -u
sequences_program=$1
native=$2
shift 2
mapfile -t sequences < <("$sequences_program")
if [ ${#sequences[@]} -eq 0 ]; then
  echo "FAIL: no key sequences from $sequences_program"
  exit 1
fi
failures=0
for sequence in "${sequences[@]}"; do
  expected=$(printf '%s\n' "$sequence" | "$native"; echo "status $?")
  actual=$(printf '%s\n' "$sequence" | "$@"; echo "status $?")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: '${sequence:0:60}' (${#sequence} characters) prints otherwise than natively:"
    diff <(printf '%s\n' "$expected" | cut -c1-80) <(printf '%s\n' "$actual" | cut -c1-80) | head -n 6
    failures=$((failures + 1))
  fi
done
echo "calc-keys tables: ${#sequences[@]} sequences, $failures printed otherwise than natively"
[ "$failures" -eq 0 ]
