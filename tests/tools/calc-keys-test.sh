#!/usr/bin/env bash
# Runs the key tool (the command given as arguments) on key sequences and compares what it prints.
set -u
failures=0

check() {  # input, expected standard output (lines joined by |), expected exit status, tool...
  local input=$1 expected=$2 status=$3 output actual
  shift 3
  output=$(printf '%s\n' "$input" | "$@" 2>/tmp/calc-keys-stderr.$$)
  actual=$?
  output=$(printf '%s' "$output" | tr '\n' '|')
  if [ "$output" != "$expected" ] || [ "$actual" != "$status" ]; then
    echo "FAIL: '$input': printed '$output' with status $actual; expected '$expected' with status $status"
    failures=$((failures + 1))
  fi
}

tool=("$@")
run() { check "$1" "$2" "$3" "${tool[@]}"; }

run '5 +- BS +' '5|-5|-|! '"'"'-'"'"' is not a valid floating point value.|-' 0
run '12 + 3 =' '12|12|3|15' 0
run '1,5
,' '1,5|1,5' 0
run '1E300 * =' '' 2
run '1 + 8 / 0 =' '1|1|8|9|0|0' 0
run '' '' 0
run '5 x 3' '5' 2
grep -q "unknown key token 'x'" /tmp/calc-keys-stderr.$$ || {
  echo "FAIL: no message on standard error for an unknown token"
  failures=$((failures + 1))
}
# It reads standard input alone: an argument gets its usage and status 2.
"${tool[@]}" --help </dev/null >/dev/null 2>/tmp/calc-keys-stderr.$$
status=$?
if [ "$status" != 2 ] || ! grep -q "usage: " /tmp/calc-keys-stderr.$$; then
  echo "FAIL: --help ended with status $status, saying: $(cat /tmp/calc-keys-stderr.$$)"
  failures=$((failures + 1))
fi
rm -f /tmp/calc-keys-stderr.$$

echo "calc-keys: $failures failed"
[ "$failures" -eq 0 ]
