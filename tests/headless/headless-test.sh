#!/usr/bin/env bash
# The whole window without a screen: liczmanek-headless clicks every sequence of the keystroke
# tables on the window and prints what the key tool prints (errors and their boxes included), and
# its pictures of the window are the window as it is, cut out where the key colour is, before and
# after ‹1 2 + 3 =› differing only in the display, and drawn for the screen's density.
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

# The display's rectangle at scale $1, as the window tells a screen reader (its one text part):
# its left, top, right and bottom edges in the window's pixels.
display_part() {
  : | "$program" --scale "$1" --parts "$work/parts-$1" >/dev/null || fail "no parts at scale $1"
  awk -F'\t' '$1 == "text" { print $2, $3, $4, $5 }' "$work/parts-$1"
}
# The display's rectangle at a scale, as left, top, right, bottom, width and height.
read_display() {
  read -r left top right bottom < <(display_part "$1")
  [[ $bottom =~ ^[0-9]+$ ]] || fail "no display among the parts at scale $1: $(head -c 300 "$work/parts-$1")"
  width=$((right - left))
  height=$((bottom - top))
}

# Every pixel that differs lies in the display's rectangle, where the window has it.
read_display 1
changed=$(convert "$work/before.png" "$work/after.png" -compose difference -composite -alpha off \
  -threshold 0 -format '%@' info:)
if [[ $changed =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
  read -r w h x y <<<"${BASH_REMATCH[*]:1}"
  ((x >= left && y >= top && x + w <= left + width && y + h <= top + height)) ||
    fail "the pictures differ at ${w}x${h}+$x+$y, outside the display at ${width}x${height}+$left+$top"
else
  fail "the pictures before and after 1 2 + 3 = do not differ"
fi

# How the display lays out its lines, as the end-to-end test checks it on Windows, at scale 1 and
# between densities: nothing of a long result is cut at the display's edges (its outermost pixels
# are as with the short ‹0›), a result too wide for one line shows on two, and a typed number
# longer than two lines shows its last two, which the same digits from the second line on, typed
# alone, make too.
# A picture of the display after the key tokens, as NAME.png.
display() {
  printf '%s\n' "$2" | "$program" --scale "$scale" --png "$work/$1-window.png" >/dev/null ||
    fail "no picture after $2 at scale $scale"
  convert "$work/$1-window.png" -alpha off -crop "${width}x${height}+$left+$top" +repage "$work/$1.png"
}
# The display's outermost pixels alone, the rest painted over.
edges() {
  convert "$work/$1.png" -fill black -draw "rectangle 1,1 $((width - 2)),$((height - 2))" "$work/$1-edges.png"
}
same_picture() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }
# How many lines of text the display shows: bands of rows holding ink. The skin under the display
# is light at every scale (no channel below 236), the letters near black.
lines_shown() {
  convert "$work/$1.png" -colorspace gray -threshold 80% -negate -scale "1x$height!" -threshold 0 txt:- |
    awk -F'[,:]' '/white|#FFFFFF/ { if ($2 != last + 1) bands++; last = $2 } END { print bands + 0 }'
}
expect_layout() {
  local name=$1 keys=$2 lines=$3 shown
  display "$name" "$keys"
  edges "$name"
  same_picture zero-edges "$name-edges" || fail "the display after $keys at scale $scale is cut at its edges"
  shown=$(lines_shown "$name")
  [ "$shown" = "$lines" ] || fail "the display after $keys at scale $scale shows $shown lines, not $lines"
}
digits=1234567891234567891234567891234567891234
for scale in 1 1.5; do
  read_display "$scale"
  display zero "C"
  edges zero
  [ "$(lines_shown zero)" = 1 ] || fail "the display shows ‹0› on $(lines_shown zero) lines at scale $scale, not 1"
  expect_layout third "1 / 3 =" 2
  expect_layout negative "2 +- / 3 =" 2
  expect_layout exponent "123456789012345 +- * 1234567 =" 2
  expect_layout forty-digits "$digits" 2
  last_two=
  for fit in $(seq 10 22); do
    display "from-$fit" "${digits:fit}"
    same_picture forty-digits "from-$fit" && last_two=$fit
  done
  [ -n "$last_two" ] || fail "the display of 40 digits at scale $scale is not their last two lines"
done

# The density: at 1 the picture is the one without the option, byte for byte; at 2 the window is
# twice the size and shows the skin drawn for twice the density wherever no text is drawn; the
# keys are where they are painted.
printf '1 2 + 3 =\n' | "$program" --scale 1 --png "$work/scale-1.png" >/dev/null || fail "no picture at scale 1"
cmp -s "$work/after.png" "$work/scale-1.png" || fail "the picture at scale 1 differs from the one without it"
printf '1 2 + 3 =\n' | "$program" --scale 2 --png "$work/scale-2.png" >"$work/lines-2" ||
  fail "no picture at scale 2"
[ "$(tail -n 1 "$work/lines-2")" = 15 ] || fail "1 2 + 3 = shows '$(tail -n 1 "$work/lines-2")' at scale 2, not 15"
[ "$(identify -format '%w %h' "$work/scale-2.png")" = "860 1122" ] ||
  fail "the picture at scale 2 is $(identify -format '%w x %h' "$work/scale-2.png"), not 860 x 1122"
# The texts: the display where the window has it, and the program's name and its shadow (Label1,
# Label2), which are no parts of the window, where the description places them, at twice its size.
read_display 2
texts="rectangle $left,$top $((right - 1)),$((bottom - 1)) "
texts+=$("$formc" layout "$description" | awk '$1 ~ /^(Label1|Label2)$/ {
  printf "rectangle %d,%d %d,%d ", 2 * $2, 2 * $3, 2 * ($2 + $4) - 1, 2 * ($3 + $5) - 1 }')
convert "$root/resources/skin/okno_2x.bmp" -alpha set -channel RGBA -fill none -opaque '#DD3086' \
  +channel -fill black -draw "$texts" "$work/skin-2.png"
convert "$work/scale-2.png" -fill black -draw "$texts" "$work/window-2.png"
differ=$(compare -metric AE "$work/skin-2.png" "$work/window-2.png" null: 2>&1)
[ "$differ" = 0 ] || fail "the window at scale 2 differs from the skin drawn for it in $differ pixels outside its texts"

# The parts a screen reader finds, written after the last token: the display first with what it
# shows, then the 19 keys, the two round buttons and the link, each with its name.
printf '1 2 +\n' | "$program" --scale 1.5 --parts "$work/parts" >/dev/null || fail "no parts written"
[ "$(cut -f1 "$work/parts" | sort | uniq -c | tr -s ' ' | paste -sd,)" = " 21 button, 1 link, 1 text" ] ||
  fail "the parts are not 21 buttons, a link and a text: $(cut -f1 "$work/parts" | paste -sd' ')"
[ "$(head -n 1 "$work/parts" | cut -f1,6)" = "$(printf 'text\t12')" ] ||
  fail "the first part is '$(head -n 1 "$work/parts")', not the display showing 12"
status=0
: | "$program" --parts "$work/no-such-folder/parts" >/dev/null 2>"$work/complaint" || status=$?
[ "$status" = 1 ] && grep -q "cannot write the parts" "$work/complaint" ||
  fail "an unwritable parts file gave status $status: $(cat "$work/complaint")"

# A scale that the shell cannot draw at is refused with the usage.
for bad in 0 0.4 5 abc 1.5x ""; do
  status=0
  : | "$program" --scale "$bad" >/dev/null 2>"$work/complaint" || status=$?
  [ "$status" = 2 ] && grep -q "usage: liczmanek-headless" "$work/complaint" ||
    fail "--scale '$bad' gave status $status without the usage"
done
for arguments in "--scale" "--png" "--parts" "--sideways 2"; do
  status=0
  # shellcheck disable=SC2086
  : | "$program" $arguments >/dev/null 2>&1 || status=$?
  [ "$status" = 2 ] || fail "'$arguments' gave status $status, not 2"
done

echo "headless: $failures failed"
[ "$failures" -eq 0 ]
