#!/usr/bin/env bash
# The release where the kernel runs no 32-bit code: under a stand-in for such a kernel, which kills
# any process that makes a 32-bit system call, Wine's 32-bit side is found to need qemu-i386, and
# through it the release opens its window and closes with exit code 0 (the smoke test) and the
# calculator's tests pass. Arguments: the stand-in, the program, the e2e driver, the calculator's
# tests.
set -u
refuse=$1
program=$2
driver=$3
calculator_tests=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

way=$("$refuse" bash -c "source '$root/scripts/wine.sh' && wine_i386_way")
[ "$way" = emulated ] || fail "under the stand-in the 32-bit way found is '$way', not emulated"
way=$(bash -c "source '$root/scripts/wine.sh' && wine_i386_way")
echo "emulated: without the stand-in, 32-bit programs run here: $way"

"$refuse" bash "$root/tests/win32/smoke-test.sh" "$program" "$driver" ||
  fail "the release did not pass the smoke test through qemu-i386"
log=$(mktemp)
if ! "$refuse" "$root/scripts/wine-run" "$calculator_tests" >"$log" 2>&1; then
  tail -n 20 "$log"
  fail "the calculator's tests did not pass through qemu-i386"
fi
grep -a -E '^\[  PASSED  \] [0-9]+ tests' "$log" || fail "the calculator's tests said nothing of passing"
rm -f "$log"

echo "emulated: $failures failed"
[ "$failures" -eq 0 ]
