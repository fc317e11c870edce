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

# How the display lays out its lines, as the end-to-end test checks it on Windows: nothing of a
# long result is cut at the display's edges (its outermost pixels are as with the short ‹0›), a
# result too wide for one line shows on two, and a typed number longer than two lines shows its
# last two, which the same digits from the second line on, typed alone, make too.
# A picture of the display after the key tokens, as NAME.png.
display() {
  printf '%s\n' "$2" | "$program" --png "$work/$1-window.png" >/dev/null || fail "no picture after $2"
  convert "$work/$1-window.png" -alpha off -crop "${width}x${height}+$left+$top" +repage "$work/$1.png"
}
# The display's outermost pixels alone, the rest painted over.
edges() {
  convert "$work/$1.png" -fill black -draw "rectangle 1,1 $((width - 2)),$((height - 2))" "$work/$1-edges.png"
}
same_picture() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
# How many lines of text the display shows: bands of rows holding ink, pixels other than the
# skin's picture under the display.
convert "$root/resources/skin/okno.bmp" -crop "${width}x${height}+$left+$top" +repage "$work/under.png"
lines_shown() {
  convert "$work/$1.png" "$work/under.png" -compose difference -composite -threshold 0 \
    -colorspace gray -scale "1x$height!" -threshold 0 txt:- |
    awk -F'[,:]' '/white|#FFFFFF/ { if ($2 != last + 1) bands++; last = $2 } END { print bands + 0 }'
}
expect_layout() {
  local name=$1 keys=$2 lines=$3 shown
  display "$name" "$keys"
  edges "$name"
  same_picture zero-edges "$name-edges" || fail "the display after $keys is cut at its edges"
  shown=$(lines_shown "$name")
  [ "$shown" = "$lines" ] || fail "the display after $keys shows $shown lines, not $lines"
}
display zero "C"
edges zero
[ "$(lines_shown zero)" = 1 ] || fail "the display shows ‹0› on $(lines_shown zero) lines, not 1"
expect_layout third "1 / 3 =" 2
expect_layout negative "2 +- / 3 =" 2
expect_layout exponent "123456789012345 +- * 1234567 =" 2
digits=1234567891234567891234567891234567891234
expect_layout forty-digits "$digits" 2
last_two=
for fit in $(seq 12 20); do
  display "from-$fit" "${digits:fit}"
  same_picture forty-digits "from-$fit" && last_two=$fit
done
[ -n "$last_two" ] || fail "the display of 40 digits is not their last two lines"

echo "headless: $failures failed"
[ "$failures" -eq 0 ]
