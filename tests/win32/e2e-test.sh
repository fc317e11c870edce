#!/usr/bin/env bash
# End-to-end tests of Liczmanek.exe under Wine on a private X display, driven as a person would:
# real pointer input through the X server, screenshots of the screen, and the e2e driver for what
# only Windows can see. Each scenario starts the program afresh. A failure names the scenario and
# step and keeps the screenshots it compared in SHOTS (those of the window at each density in
# SHOTS/DPI/).
#   e2e-test.sh PROGRAM DRIVER SHOTS [--densities "DPI..."] [--pictures-as PEER]
# The window is checked at each density given (96, 144 and 192 when not given); with a peer, the
# same program of another build, the window's pictures at each density are also compared with the
# peer's, drawn in the same run: at rest, with a key lit under the pointer, and showing a result.
set -u
# Key names such as * are words here, not patterns of file names.
set -f
program=$1
driver=$2
shots=$3
shift 3
densities="96 144 192"
peer=
while [ $# -gt 0 ]; do
  case "$1" in
    --densities) densities=$2 ;;
    --pictures-as) peer=$2 ;;
    *)
      echo "e2e-test.sh: unknown argument '$1'" >&2
      exit 2
      ;;
  esac
  shift 2
done
if [ -n "$peer" ] && [ ! -f "$peer" ]; then
  echo "e2e-test.sh: no program to compare the pictures with: $peer (is that build built?)" >&2
  exit 1
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
all_shots=$shots
rm -rf "$shots"
mkdir -p "$shots"

source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
# Tall enough for the window at 200 %, 1122 pixels high.
screen_width=1280 screen_height=1200
use_private_display_for_wine "${screen_width}x$screen_height"
record_opened_addresses "$work/opened"

# Nothing of the display's text is cut at its edges: the outermost pixels of the display are as they
# are when it shows only its short ‹0›. A character cut there would leave its ink on them.
edges() {
  local width height
  read -r _ _ width height <<<"$(drive rect display)"
  convert "$shots/$1.ppm" -fill black -draw "rectangle 1,1 $((width - 2)),$((height - 2))" \
    "$shots/$1-edges.ppm"
}
expect_whole() {
  edges "$1"
  same_picture zero-edges "$1-edges" || fail "the display after $1 is cut at its edges (see $shots/$1.ppm)"
}

key_colour='rgb(221,48,134)'
# The skin's ground, where the window is cut out, as white on black at the window's size: the key
# colour of the skin's picture, less a layout pixel along its edges (where the picture drawn for
# the density may end a pixel further) and less the round buttons, which paint their own pictures
# there.
ground_mask() {
  local buttons=() name left top width height
  for name in PkX PkMini; do
    read -r left top width height <<<"${place[$name]}"
    buttons+=(-draw "rectangle $((left - 1)),$((top - 1)) $((left + width)),$((top + height))")
  done
  convert "$root/resources/skin/okno.bmp" -fill black +opaque "$key_colour" \
    -fill white -opaque "$key_colour" -morphology Erode Square:1 -fill black "${buttons[@]}" \
    -sample "${WIDTH}x$HEIGHT!" "$shots/ground.ppm"
}
# How many pixels of the picture NAME are not black.
lit_pixels() {
  convert "$shots/$1.ppm" -fill white +opaque black -format '%[fx:round(mean*w*h)]' info:
}

# The ground is painted in the key colour exactly: the system cuts out every pixel of it (the root
# window's black shows there), no pixel near the key colour is left, and a drag from the ground
# between the giraffe's legs reaches the root window and moves nothing.
expect_cut_out() {
  component_shot window window
  ground_mask
  convert "$shots/window.ppm" "$shots/ground.ppm" -compose Multiply -composite "$shots/on-ground.ppm"
  [ "$(lit_pixels ground)" -gt $((WIDTH * HEIGHT / 10)) ] || fail "the ground to check is too small"
  [ "$(lit_pixels on-ground)" = 0 ] || fail "the ground is not cut out (see $shots/on-ground.ppm)"
  convert "$shots/window.ppm" -fuzz 10% -fill "$key_colour" -opaque "$key_colour" \
    -fuzz 0 -fill black +opaque "$key_colour" "$shots/near-key.ppm"
  [ "$(lit_pixels near-key)" = 0 ] || fail "pixels near the key colour show (see $shots/near-key.ppm)"
  check_cut_out_takes_no_input
}

# At 200 % the window shows the skin drawn for twice the density pixel for pixel, and the round
# buttons theirs, wherever no control draws over them: all but the title's two labels and the
# display. The key colour's pixels show the root window's black.
expect_twice_the_skin() {
  local skin=$root/resources/skin covered=() rect left top width height close minimise
  # The labels are no parts of the window: their places are the description's, at the scale.
  for rect in "$(drive scaled ${place[Label1]})" "$(drive scaled ${place[Label2]})" "$(drive rect display)"; do
    read -r left top width height <<<"$rect"
    covered+=(-draw "rectangle $left,$top $((left + width - 1)),$((top + height - 1))")
  done
  read -r left top _ _ <<<"$(drive rect zamknij)"
  close=+$left+$top
  read -r left top _ _ <<<"$(drive rect minimalizuj)"
  minimise=+$left+$top
  convert "$skin/okno_2x.bmp" "$skin/zam_0_2x.bmp" -geometry "$close" -composite \
    "$skin/min_0_2x.bmp" -geometry "$minimise" -composite -fill black -opaque "$key_colour" \
    "${covered[@]}" "$shots/skin-expected.ppm"
  convert "$shots/window.ppm" -fill black "${covered[@]}" "$shots/skin-shown.ppm"
  same_picture skin-expected skin-shown ||
    fail "the window differs from the skin drawn for 200 % (see $shots/skin-shown.ppm and skin-expected.ppm)"
}

# The size of the ink on the display, "WIDTH HEIGHT": whatever is not its flat cream ground.
ink() {
  convert "$shots/$1.ppm" -fill white +opaque 'rgb(252,250,236)' -fill black -opaque 'rgb(252,250,236)' \
    -trim -format '%w %h' info:
}
# Two lengths in pixels agree within two: letters of two sizes are hinted differently.
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }

# The program at screen_dpi, started afresh: its size and place, the density that Windows gives
# it, its cut-out (at 200 % its whole picture), its letters against those at 96 dpi, and the
# keystroke tables clicked at the keys, which the window driver finds at the scale.
calculating_at_density() {
  scenario="calculating at $screen_dpi dpi"
  shots=$all_shots/$screen_dpi
  mkdir -p "$shots"
  [ -z "$peer" ] || same_pictures_as_peer
  start_program "$program" || return
  local width height left top windows density ink_width ink_height width96 height96
  read -r _ _ width height <<<"$(drive scaled 0 0 430 561)"
  [ "$WIDTH $HEIGHT" = "$width $height" ] ||
    fail "the window shows $WIDTH x $HEIGHT on the screen, not $width x $height"
  left=$(((screen_width - width) / 2)) top=$(((screen_height - height) / 2))
  [ "$X $Y" = "$left $top" ] || fail "the window is at $X,$Y, not centred at $left,$top"
  windows=$("$root/scripts/wine-run" "$driver" window TZyrafkowo Rachmistrzyk 2>/dev/null | tr -d '\r')
  [ "$windows" = "$left $top $width $height" ] || fail "Windows has the window at '$windows'"
  density=$("$root/scripts/wine-run" "$driver" density TZyrafkowo Rachmistrzyk 2>/dev/null | tr -d '\r')
  echo "$scenario: the window's dpi (GetDpiForWindow), its awareness, the screen's dpi: $density"
  [ "${density%% *}" = "$screen_dpi" ] || fail "Windows gives the window the density '$density'"
  expect_cut_out
  [ "$screen_dpi" != 192 ] || expect_twice_the_skin

  press C
  display_shot letters
  read -r ink_width ink_height <<<"$(ink letters)"
  if [ "$screen_dpi" = 96 ]; then
    zero_at_96="$ink_width $ink_height"
  elif [ -z "$zero_at_96" ]; then
    fail "no display at 96 dpi to compare the letters with"
  else
    read -r width96 height96 <<<"$zero_at_96"
    near "$ink_width" $((width96 * screen_dpi / 96)) && near "$ink_height" $((height96 * screen_dpi / 96)) ||
      fail "the display's 0 is $ink_width x $ink_height, not $zero_at_96 scaled to $screen_dpi dpi"
  fi
  check_keystroke_table
  stop_program
}

# The pictures of the window of PROGRAM, started afresh, named with PREFIX: at rest, with the key 5
# lit under the pointer, and showing a result on two lines.
#   window_pictures PROGRAM PREFIX
window_pictures() {
  start_program "$1" || return
  settle
  component_shot "$2-resting" window
  component_shot "$2-key-resting" 5
  drive input move 5
  drive look 5 other "$shots/$2-key-resting.ppm" "$shots/$2-key-lit.ppm" >/dev/null ||
    fail "the key 5 of $1 did not light up under the pointer"
  component_shot "$2-lit" window
  press C 2 +- / 3 =
  settle
  component_shot "$2-result" window
  stop_program
}
# The program's pictures equal the peer's, drawn just before it on the same screen.
same_pictures_as_peer() {
  local look
  window_pictures "$peer" peer
  window_pictures "$program" own
  for look in resting lit result; do
    same_picture "peer-$look" "own-$look" ||
      fail "the window $look differs from the other build's (see $shots/own-$look.ppm and peer-$look.ppm)"
  done
}

# At each density; those above 100 % in copies of the prefix whose screens are that dense.
zero_at_96=
for screen_dpi in $densities; do
  if [ "$screen_dpi" = 96 ]; then
    calculating_at_density
  elif WINEPREFIX=$(wine_prefix_copy "$screen_dpi" "$work/prefix-$screen_dpi"); then
    export WINEPREFIX
    calculating_at_density
    wine_stop
    rm -rf "$WINEPREFIX"
    unset WINEPREFIX
  else
    fail "no Wine prefix at $screen_dpi dpi"
  fi
done
screen_dpi=96
shots=$all_shots

# Results too wide for one line break where the line is full and show whole on two lines; a typed
# number longer than two lines shows its last two.
start_program "$program"
scenario=long-numbers
press C
display_shot zero
edges zero
check_sequence third "1 / 3 =" "0,333333333333333"
expect_whole third-shown
check_sequence negative "2 +- / 3 =" "0,666666666666667 +-"
expect_whole negative-shown
# An exponent form of 20 characters, -1,52415677640604E20, which no key can type: the same product
# reached in the other order.
press C 1234567 '*' 123456789012345 +- =
display_shot exponent-expected
press C 123456789012345 +- '*' 1234567 =
expect_display exponent-expected exponent-shown
expect_whole exponent-shown
same_picture zero exponent-shown && fail "the exponent form shows nothing"
# 40 digits make three lines of `fit` digits: the display shows the last two, which the same
# digits from the second line on, typed alone, make too.
digits=1234567891234567891234567891234567891234
read -r _ _ display_width _ <<<"${place[Calc]}"
fit=$("$root/scripts/wine-run" "$driver" fit Verdana 21 "$display_width" "$digits" 2>/dev/null | tr -d '\r')
if [ -z "$fit" ] || [ "$fit" -ge 20 ] || [ "$fit" -lt 14 ]; then
  fail "the display font fits '${fit:-?}' digits a line, not 14 to 19 as this check assumes"
else
  check_sequence forty-digits "$digits" "${digits:fit}"
  expect_whole forty-digits-shown
fi
stop_program

start_program "$program"
scenario=clicks
check_clicks
stop_program

start_program "$program"
scenario=key-looks
check_key_looks
stop_program

start_program "$program"
scenario=error-box
press C 7
display_shot seven-expected
press C 5 +- BS +
if expect_error_box "'-' is not a valid floating point value."; then
  # The keys go on working: the next digit replaces the failed text.
  press 7
  expect_display seven-expected after-error-box
fi
# The overflow box: squaring 99999999 six times goes beyond the largest double.
press C 99999999 '*' = '*' = '*' = '*' = '*' = '*' =
expect_error_box "Floating point overflow."
stop_program

start_program "$program"
scenario=chrome
check_round_button_hover zamknij close-resting
round_button minimalizuj minimise-resting
check_round_button_hover minimalizuj minimise-resting
check_drag
# Minimising through the round button, and restoring: the window comes back where it was.
before="$X $Y"
drive input move minimalizuj click 1
wait_for "$root/scripts/wine-run" "$driver" iconic TZyrafkowo Rachmistrzyk 2>/dev/null ||
  fail "the minimise button did not minimise the window"
"$root/scripts/wine-run" "$driver" restore TZyrafkowo Rachmistrzyk >/dev/null 2>&1
restored() { ! "$root/scripts/wine-run" "$driver" iconic TZyrafkowo Rachmistrzyk 2>/dev/null; }
wait_for restored || fail "the window was not restored"
read_window_place
[ "$X $Y" = "$before" ] || fail "the restored window is at $X $Y, not $before"
check_cut_out_takes_no_input
# The system's browser is a recording script of ours, so nothing leaves the machine.
check_web_link
stop_program

echo "end-to-end: $failures failed"
[ "$failures" -eq 0 ]
