#!/usr/bin/env bash
# The whole window without a screen: liczmanek-headless clicks every sequence of the keystroke
# tables on the window and prints what the key tool prints (errors and their boxes included), and
# its pictures of the window are the window as it is, cut out where the key colour is, before and
# after ‹1 2 + 3 =› differing only in the display.
# Arguments: the program, formc, the compiled window description, the program that prints the
# keystroke tables' sequences, the key tool.
set -u
program=$1
formc=$2
description=$3
sequences=$4
calc_keys=$5
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

bash "$root/tests/tools/calc-keys-tables.sh" "$sequences" "$calc_keys" "$program" ||
  fail "the keystroke tables through the window"
bash "$root/tests/tools/calc-keys-test.sh" "$program" || fail "the key tool's own cases through the window"

: | "$program" --png "$work/before.png" >/dev/null || fail "no picture of the window at rest"
printf '1 2 + 3 =\n' | "$program" --png "$work/after.png" >"$work/lines" || fail "no picture after 1 2 + 3 ="
[ "$(tail -n 1 "$work/lines")" = 15 ] || fail "1 2 + 3 = shows '$(tail -n 1 "$work/lines")', not 15"
[ "$(identify -format '%w %h %[channels]' "$work/after.png")" = "430 561 srgba" ] ||
  fail "the picture is $(identify -format '%w x %h, %[channels]' "$work/after.png"), not 430 x 561 with alpha"
alpha() { convert "$work/$1.png" -crop "1x1+$2+$3" -format '%[fx:u.a]' info:; }
[ "$(alpha after 0 0)" = 0 ] || fail "the cut-out corner is not transparent"
[ "$(alpha after 111 299)" = 1 ] || fail "the key 7 is not opaque"

# Every pixel that differs lies in the display's rectangle, as the description places it.
read -r left top width height < <("$formc" layout "$description" | sed -n 's/^Calc //p')
changed=$(convert "$work/before.png" "$work/after.png" -compose difference -composite -alpha off \
  -threshold 0 -format '%@' info:)
if [[ $changed =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
  read -r w h x y <<<"${BASH_REMATCH[*]:1}"
  ((x >= left && y >= top && x + w <= left + width && y + h <= top + height)) ||
    fail "the pictures differ at ${w}x${h}+$x+$y, outside the display at ${width}x${height}+$left+$top"
else
  fail "the pictures before and after 1 2 + 3 = do not differ"
fi

echo "headless: $failures failed"
[ "$failures" -eq 0 ]
