#!/usr/bin/env bash
# Checks that a Windows program file needs no DLL that a plain Windows installation lacks.
# Arguments: objdump, the program file.
set -u
imports=$("$1" -p "$2" | sed -n 's/^\s*DLL Name: //p' | tr 'a-z' 'A-Z' | sort -u)
failures=0
# Every Windows program imports KERNEL32.DLL: without it, the list was not read at all.
if ! grep -qx KERNEL32.DLL <<<"$imports"; then
  echo "FAIL: no import list read from $(basename "$2") (no KERNEL32.DLL in '$imports')"
  failures=$((failures + 1))
fi
for dll in $imports; do
  case "$dll" in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | SHELL32.DLL | MSVCRT.DLL | ADVAPI32.DLL) ;;
    *)
      echo "FAIL: $(basename "$2") needs $dll"
      failures=$((failures + 1))
      ;;
  esac
done
echo "imports of $(basename "$2") ($(echo $imports)): $failures failed"
[ "$failures" -eq 0 ]
