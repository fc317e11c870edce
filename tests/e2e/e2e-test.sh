#!/usr/bin/env bash
# End-to-end tests of Liczmanek.exe under Wine on a private X display, driven as a person would:
# real pointer input through the X server, screenshots of the screen, and the e2e driver for what
# only Windows can see. Each scenario starts the program afresh. Arguments: the program, the driver.
# A failure names the scenario and step and keeps the screenshots it compared in build/e2e/.
set -u
# Key names such as * are words here, not patterns of file names.
set -f
program=$1
driver=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
shots=$root/build/e2e
rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
failures=0
scenario=start

source "$root/scripts/private-display.sh"
start_private_display "$work"
trap 'stop_private_display; rm -rf "$work"' EXIT
# Wine opens web addresses with xdg-open from the PATH: here, a script that records them.
mkdir -p "$work/browser"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/opened" >"$work/browser/xdg-open"
chmod +x "$work/browser/xdg-open"
export PATH="$work/browser:$PATH"

fail() {
  echo "FAIL [$scenario]: $1"
  failures=$((failures + 1))
}

# Waits up to five seconds for a command to succeed.
wait_for() {
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

start() {
  scenario=$1
  # The pointer waits in the corner, off the window, so that nothing starts lit.
  xdotool mousemove 0 0
  "$root/scripts/wine-run" "$program" >/dev/null 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Rachmistrzyk$' | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Ends the program through its close button; it must end with exit code 0.
stop() {
  xdotool mousemove $((X + 366)) $((Y + 125)) sleep 0.3 click 1
  if ! wait_for bash -c "! kill -0 $pid 2>/dev/null"; then
    fail "the close button did not end the program"
    kill "$pid"
  fi
  wait "$pid"
  local status=$?
  pid=
  [ "$status" = 0 ] || fail "the program ended with status $status, not 0"
}

# The centre of each key, in the window.
declare -A key=(
  [7]="111 299" [8]="162 299" [9]="213 299" [4]="111 350" [5]="162 350" [6]="213 350"
  [1]="111 401" [2]="162 401" [3]="213 401" [0]="162 453" [,]="213 453" [+-]="111 453"
  [/]="281 299" [*]="281 350" [-]="281 401" [+]="281 453" [BS]="332 299" [C]="332 350"
  [=]="332 427"
)

press() {
  local pressed kx ky
  for pressed in "$@"; do
    read -r kx ky <<<"${key[$pressed]}"
    xdotool mousemove $((X + kx)) $((Y + ky)) sleep 0.05 click 1 sleep 0.1
  done
}

# The display region, saved under the given name.
display_shot() {
  import -window root -crop "241x57+$((X + 88))+$((Y + 192))" +repage "$shots/$1.png"
}

same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# Waits until the display shows what the reference shot shows.
expect_display() {
  local reference=$1 name=$2
  if ! wait_for bash -c "import -window root -crop 241x57+$((X + 88))+$((Y + 192)) +repage '$shots/$name.png' && [ \"\$(compare -metric AE '$shots/$reference.png' '$shots/$name.png' null: 2>&1)\" = 0 ]"; then
    fail "the display after $name differs from $reference (see build/e2e/$reference.png and $name.png)"
  fi
}

# Waits for the error box captioned Liczmanek, checks its text and presses its OK; fails otherwise.
expect_error_box() {
  local expected=$1 text
  if ! wait_for bash -c "'$root/scripts/wine-run' '$driver' errorbox Liczmanek >'$work/box' 2>/dev/null"; then
    fail "no error box captioned Liczmanek appeared"
    return 1
  fi
  text=$(tr -d '\r' <"$work/box")
  [ "$text" = "$expected" ] || fail "the error box says '$text', not '$expected'"
  "$root/scripts/wine-run" "$driver" press-ok Liczmanek >/dev/null 2>&1
  if ! wait_for bash -c "! '$root/scripts/wine-run' '$driver' errorbox Liczmanek >/dev/null 2>&1"; then
    fail "the error box did not close with OK"
    return 1
  fi
}

# Calculating with the mouse: each sequence against the expected text typed after C.
check_sequence() {
  local name=$1 sequence=$2 expected=$3
  press C $expected
  sleep 0.3
  display_shot "$name-expected"
  press C $sequence
  expect_display "$name-expected" "$name-shown"
}

start calculating
check_sequence sum "1 2 + 3 =" "1 5"
check_sequence chain "2 + 3 * 4 =" "2 0"
check_sequence after-equals "2 + 3 = + 1 =" "6"
check_sequence fraction "7 / 2 =" "3 , 5"
check_sequence sign "5 +- 3" "0 - 5 3 ="
check_sequence backspace "4 BS 3" "0 3"
check_sequence division-by-zero "8 / 0 =" "0"
stop

start clicks
display_shot start
# A double-click on 7 enters 77.
press C 7 7
sleep 0.3
display_shot double-expected
press C
read -r kx ky <<<"${key[7]}"
xdotool mousemove $((X + kx)) $((Y + ky)) sleep 0.1 click --repeat 2 --delay 80 1
expect_display double-expected double-shown
# A press on a key released outside it enters nothing.
press C
read -r kx ky <<<"${key[5]}"
xdotool mousemove $((X + kx)) $((Y + ky)) mousedown 1 mousemove $((X + 200)) $((Y + 520)) mouseup 1
expect_display start release-outside
# Keys on the keyboard change nothing.
xdotool key 5 Return KP_Add 7
expect_display start keyboard
stop

start error-box
press C 7
sleep 0.3
display_shot seven-expected
press C 5 +- BS +
if expect_error_box "'-' is not a valid floating point value."; then
  # The keys go on working: the next digit replaces the failed text.
  press 7
  expect_display seven-expected after-error-box
fi
# The overflow box: squaring 99999999 six times goes beyond the largest double.
press C 9 9 9 9 9 9 9 9 '*' = '*' = '*' = '*' = '*' = '*' =
expect_error_box "Floating point overflow."
stop

start chrome
# Hover: the close button lights up under the pointer and rests again off it, also on its own
# key-colour corner.
region() { import -window root -crop "49x51+$((X + 342))+$((Y + 100))" +repage "$shots/$1.png"; }
sleep 0.5
region close-resting
xdotool mousemove $((X + 366)) $((Y + 125))
wait_for bash -c "import -window root -crop 49x51+$((X + 342))+$((Y + 100)) +repage '$shots/close-lit.png' && [ \"\$(compare -metric AE '$shots/close-resting.png' '$shots/close-lit.png' null: 2>&1)\" != 0 ]" ||
  fail "the close button did not light up under the pointer"
xdotool mousemove $((X + 300)) $((Y + 450)) sleep 0.2 mousemove $((X + 343)) $((Y + 101))
wait_for bash -c "import -window root -crop 49x51+$((X + 342))+$((Y + 100)) +repage '$shots/close-back.png' && [ \"\$(compare -metric AE '$shots/close-resting.png' '$shots/close-back.png' null: 2>&1)\" = 0 ]" ||
  fail "the close button did not rest again on its corner"
# Dragging the background picture moves the window by the drag; a drag from a key does not.
startX=$X
startY=$Y
xdotool mousemove $((X + 70)) $((Y + 300)) mousedown 1
for _ in 1 2 3 4 5; do xdotool mousemove_relative -- 10 -6 sleep 0.05; done
xdotool mouseup 1
wait_for bash -c "[ \"\$(xdotool getwindowgeometry --shell $window | sed -n 's/^X=//p')\" = $((startX + 50)) ]" ||
  fail "dragging the picture did not move the window by 50,-30"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$Y" = $((startY - 30)) ] || fail "the window is at $X,$Y after the drag, not $((startX + 50)),$((startY - 30))"
read -r kx ky <<<"${key[5]}"
xdotool mousemove $((X + kx)) $((Y + ky)) mousedown 1 mousemove_relative -- 30 30 sleep 0.3 mouseup 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" = $((startX + 50)) ] || fail "a drag from a key moved the window"
# Minimising through the round button, and restoring: the window comes back where it was.
eval "$(xdotool getwindowgeometry --shell "$window")"
before="$X $Y"
xdotool mousemove $((X + 291)) $((Y + 88)) sleep 0.2 click 1
wait_for "$root/scripts/wine-run" "$driver" iconic TZyrafkowo Rachmistrzyk 2>/dev/null ||
  fail "the minimise button did not minimise the window"
"$root/scripts/wine-run" "$driver" restore TZyrafkowo Rachmistrzyk >/dev/null 2>&1
wait_for bash -c "! '$root/scripts/wine-run' '$driver' iconic TZyrafkowo Rachmistrzyk 2>/dev/null" ||
  fail "the window was not restored"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X $Y" = "$before" ] || fail "the restored window is at $X $Y, not $before"
# The cut-out takes no input: a drag from a key-colour pixel inside the picture's rectangle, between
# the giraffe's legs, reaches the root window and moves nothing.
xdotool mousemove $((X + 180)) $((Y + 545)) mousedown 1 mousemove_relative -- 40 -20 sleep 0.3 mouseup 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X $Y" = "$before" ] || fail "a drag on a cut-out pixel moved the window to $X $Y"
# The web link: a click on the painted address opens it once, a double-click once too. The
# system's browser is a recording script of ours, so nothing leaves the machine.
xdotool mousemove $((X + 383)) $((Y + 300)) sleep 0.2 click 1
wait_for bash -c "[ \"\$(cat '$work/opened' 2>/dev/null | wc -l)\" = 1 ]" ||
  fail "a click on the address did not open it once"
xdotool mousemove $((X + 383)) $((Y + 420)) sleep 0.2 click --repeat 2 --delay 80 1
wait_for bash -c "[ \"\$(cat '$work/opened' 2>/dev/null | wc -l)\" = 2 ]" ||
  fail "a double-click on the address did not open it exactly once more"
sleep 1
[ "$(wc -l <"$work/opened")" = 2 ] || fail "the address was opened $(wc -l <"$work/opened") times, not twice"
# Wine's shell may add the final slash of a bare host name.
grep -q -x -E "https://www.zyrafkowo.pl/?" "$work/opened" || fail "the address opened was $(head -n 1 "$work/opened")"
stop

echo "end-to-end: $failures failed"
[ "$failures" -eq 0 ]
