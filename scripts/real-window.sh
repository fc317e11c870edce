# Sourced by the scripts that drive the program in a real window, Liczmanek.exe under Wine or the
# desktop's own on X: failures, waiting for conditions, the keys, pictures of the screen, and the
# program's start and end, through the window driver (tests/window-driver), which takes the keys'
# places from the window's parts as the headless shell writes them at the window's scale. The caller
# sets `root` (the repository), `shots` (where pictures go, PPM files) and, for the error box,
# `driver` (the e2e driver, under Wine) or `x11_error_box=true` (on X), and has an X display. The
# helpers also work under `set -e`: a check that fails says so through `fail`. The caller may set
# `screen_dpi` to the density that the program is given (96 when not set). A place is as the
# driver names it: a key's token, a part's name (zamknij, minimalizuj), display, link, picture...
#   start_program PROGRAM       starts it with the pointer off the window; sets pid, window, X, Y
#   read_parts                  the window's parts for the driver, for a window found otherwise
#   drive COMMAND ...           the window driver on the window (window-driver's usage)
#   settle                      returns once the program has handled all input given so far
#   stop_program                ends it by its close button; it must end with exit code 0
#   check_keystroke_table       the keystroke tables clicked, each display against its expected text
#   check_clicks                a double-click, a press released outside a key, keyboard keys
#   check_key_looks             a key's hot and pressed looks keep its picture
#   check_drag [BUTTON]         a drag from the picture moves the window, one from a key does not
#   check_cut_out_takes_no_input  a drag from a cut-out pixel reaches the window beneath
#   check_round_button_hover PART RESTING [LIT]  the round button zamknij or minimalizuj lights up
#                               under the pointer and rests again off it, not on its corner
#   record_opened_addresses FILE  the addresses that the program opens go to FILE, one to a line,
#                               not to a browser: nothing leaves the machine
#   check_web_link              a click and a double-click on the address each open it once
#   processes_with NAME=VALUE   the processes that carry that entry in their environment

failures=0
scenario=
fail() {
  echo "FAIL${scenario:+ [$scenario]}: $1"
  failures=$((failures + 1))
}

# How long a wait for a condition may last: what a loaded two-core machine needs, where Wine can
# take seconds to answer a move of the pointer.
wait_seconds=30
# Runs a command until it succeeds, for wait_seconds at most. A condition may say what it saw in
# `seen`; when the time is up, the last of it is said, ahead of the caller's failure.
wait_for() {
  local deadline=$((EPOCHSECONDS + wait_seconds))
  seen=
  until "$@"; do
    if ((EPOCHSECONDS >= deadline)); then
      echo "waited $wait_seconds s for '$*'; last seen: ${seen:-that it did not hold}"
      return 1
    fi
    sleep 0.1
  done
}

# The processes whose environment holds the entry given (NAME=VALUE), as "PID NAME, PID NAME";
# nothing when there are none. A process that has ended but not been waited for has no
# environment left.
processes_with() {
  local ids
  ids=$(grep -lzxF -- "$1" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3 | tr '\n' ,)
  [ -n "$ids" ] || return 0
  ps -o pid=,comm= -p "${ids%,}" 2>/dev/null | awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $2 }'
}

# Where the window description puts each component, in layout pixels: name -> "left top width
# height"; and the component that each key token names; as formc lists them from the description's
# text. For the checks of the window against its description: the driver's places come from the
# window's own parts.
declare -A place=() key=()
while read -r name left top width height token; do
  place[$name]="$left $top $width $height"
  [ -z "$token" ] || key[$token]=$name
done < <("${formc:-$root/build/native/tools/formc/formc}" layout "$root/resources/TZyrafkowo.txt")
if [ ${#place[@]} -eq 0 ]; then
  echo "real-window: no layout of the window description (is formc built?)" >&2
  return 1
fi
window_driver=${window_driver:-$root/build/native/tests/window-driver/window-driver}
headless=${headless:-$root/build/native/platform/headless/liczmanek-headless}
if [ ! -x "$window_driver" ] || [ ! -x "$headless" ]; then
  echo "real-window: no window driver or headless shell (is the native build built?)" >&2
  return 1
fi

# The window driver on the window, at the window's scale, with its parts (start_program writes
# them); its failures said through `fail`, the rest of what it says as it is.
drive() {
  "$window_driver" ${parts:+--parts "$parts"} --scale "$screen_scale" ${window:+--window "$window"} "$@"
}
# The same for a check of several steps, whose failures come as lines "FAIL: ...".
drive_check() {
  local line
  while IFS= read -r line; do
    case "$line" in
      'FAIL: '*) fail "${line#FAIL: }" ;;
      *) echo "$line" ;;
    esac
  done < <(drive "$@")
}
screen_scale=1

# The point on the screen of a place, "X Y".
at() { drive point "$1"; }

# Clicks the keys of the tokens, one after another; a token made of digits and commas only is typed
# key by key. Each click follows the last at once: the program takes them in order.
press() { drive press "$@"; }

# A picture of the part (window: the whole window), saved as NAME.ppm in the shots.
#   component_shot NAME PART
component_shot() { drive shot "$2" "$shots/$1.ppm"; }
same_picture() {
  seen=$(drive same "$shots/$1.ppm" "$shots/$2.ppm")
}

# The round button zamknij or minimalizuj, saved as NAME.ppm; and whether it shows, within the
# wait, as the picture NAME or otherwise, its last look saved as NAME-now.ppm.
#   round_button PART NAME
round_button() { component_shot "$2" "$1"; }
round_button_is() { drive look "$1" same "$shots/$2.ppm" "$shots/$2-now.ppm"; }
round_button_is_not() { drive look "$1" other "$shots/$2.ppm" "$shots/$2-now.ppm"; }
# The close button's, which say when the program has caught up (settle).
close_button() { round_button zamknij "$1"; }
close_button_is() { round_button_is zamknij "$1"; }
close_button_is_not() { round_button_is_not zamknij "$1"; }

# Sets X, Y, WIDTH and HEIGHT to the window's place on the screen.
read_window_place() { read -r X Y WIDTH HEIGHT <<<"$(drive where)"; }

# The window's parts at the density it is given (screen_dpi), as the same program code places
# them, for the driver.
read_parts() {
  screen_scale=$(awk -v dpi="${screen_dpi:-96}" 'BEGIN { print dpi / 96 }')
  parts=$shots/parts.txt
  "$headless" --scale "$screen_scale" --parts "$parts" </dev/null >/dev/null
}

start_program() {
  window=
  drive input to 0 0
  # A Windows program runs under Wine, the desktop's own as it is.
  case "$1" in
    *.exe) "$root/scripts/wine-run" "$1" >/dev/null 2>&1 & ;;
    *) "$1" >/dev/null 2>&1 & ;;
  esac
  pid=$!
  read_parts
  local found
  found=$(drive window Rachmistrzyk)
  read -r window X Y WIDTH HEIGHT <<<"$found"
  if ! [[ $window =~ ^[0-9]+$ ]]; then
    echo "$found"
    fail "no window captioned Rachmistrzyk appeared"
    window=
    return 1
  fi
  drive painted 7 || fail "the window was not painted"
  close_button close-resting
}

# The program handles its input in order, one event after another: once the close button has lit
# up under the pointer and gone out again, everything before has been handled and painted. The
# pointer ends on the background picture, off every key.
settle() { drive_check settle "$shots/close-resting.ppm"; }

program_ended() {
  seen="the program (process $pid) still runs"
  ! kill -0 "$pid" 2>/dev/null
}

stop_program() {
  drive input move zamknij click 1
  if ! wait_for program_ended; then
    fail "the close button did not end the program"
    kill "$pid" 2>/dev/null || true
  fi
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" = 0 ] || fail "the program ended with status $status, not 0"
}

# The display region, saved under the given name once the program has handled every click.
display_shot() {
  settle
  component_shot "$1" display
}

# The display after `name` must look as in the picture `reference`.
expect_display() {
  local reference=$1 name=$2
  display_shot "$name"
  same_picture "$reference" "$name" ||
    fail "the display after $name differs from $reference (see $shots/$reference.ppm and $name.ppm)"
}

# The error box, captioned with the application's title, as the X server shows it: shown now,
# or, within the wait, shown or gone.
error_box_showing() { drive box showing; }
error_box_shown() { drive box shown; }
error_box_gone() { drive box gone; }

# Waits for the error box, checks its text and closes it with OK; fails otherwise. Under Wine the
# e2e driver reads the text and presses OK; on X (x11_error_box) the box must be the picture that
# the X11 shell draws for the text, and a second argument may name the key that closes it (Return,
# space, Escape) instead of a click on OK.
expect_error_box() {
  local expected=$1 closing=${2:-OK} text ok
  if ! error_box_shown; then
    fail "no error box captioned Liczmanek appeared"
    return 1
  fi
  if ${x11_error_box:-false}; then
    if ! ok=$(drive box-picture "$expected" "$shots"); then
      grep -v -x '[0-9]* [0-9]*' <<<"$ok"
      fail "the error box does not show '$expected' (see $shots/error-box-shown.ppm and error-box-expected.ppm)"
    fi
    if [ "$closing" = OK ]; then
      ok=$(grep -x '[0-9]* [0-9]*' <<<"$ok")
      drive input to ${ok:-0 0} click 1
    else
      drive input key "$closing"
    fi
  else
    text=$("$root/scripts/wine-run" "$driver" errorbox Liczmanek 2>/dev/null | tr -d '\r')
    [ "$text" = "$expected" ] || fail "the error box says '$text', not '$expected'"
    "$root/scripts/wine-run" "$driver" press-ok Liczmanek >/dev/null 2>&1
  fi
  if ! error_box_gone; then
    fail "the error box did not close with $closing"
    return 1
  fi
}

# Calculating with the mouse: each sequence against the expected text typed after C. Key names
# such as * must stay words: the caller turns off file name patterns (set -f).
check_sequence() {
  local name=$1 sequence=$2 expected=$3
  press C $expected
  display_shot "$name-expected"
  press C $sequence
  expect_display "$name-expected" "$name-shown"
}

# The keystroke tables clicked with the pointer: the rows that a real window checks in its time.
check_keystroke_table() { drive_check table "$shots/close-resting.ppm" "$shots"; }

record_opened_addresses() {
  # Wine, and the desktop's own program, open web addresses with xdg-open from the PATH: here, a
  # script that records them.
  opened_addresses=$1
  recorder=$(dirname "$1")/browser/xdg-open
  mkdir -p "$(dirname "$recorder")"
  printf '#!/bin/sh\necho "$1" >>"%s"\n' "$1" >"$recorder"
  chmod +x "$recorder"
  export PATH="$(dirname "$recorder"):$PATH"
}

# Whether the addresses recorded are COUNT in number.
opened() {
  local count
  count=$(cat "$opened_addresses" 2>/dev/null | wc -l)
  seen="$count addresses opened"
  [ "$count" = "$1" ]
}
# Whether no browser that the program asked for is still starting: Wine's winebrowser, or the
# recorder.
no_browser_starting() {
  seen="Wine's winebrowser still runs"
  if [ -n "${driver:-}" ] && "$root/scripts/wine-run" "$driver" running winebrowser.exe 2>/dev/null; then
    return 1
  fi
  seen="the recorder of addresses still runs"
  ! pgrep -f "$recorder" >/dev/null
}

# The web link, with the addresses recorded (record_opened_addresses): a click on the painted
# address opens it once, a double-click once too.
check_web_link() {
  drive input move link@0,-60 click 1
  wait_for opened 1 || fail "a click on the address did not open it once"
  drive input move link@0,60 double 1 80
  wait_for opened 2 || fail "a double-click on the address did not open it"
  # Once the program has handled the double-click and no browser it asked for is still starting,
  # no further opening can come.
  settle
  wait_for no_browser_starting || fail "the browser never finished starting"
  opened 2 || fail "the address was opened $(cat "$opened_addresses" 2>/dev/null | wc -l) times, not twice"
  # Wine's shell may add the final slash of a bare host name.
  grep -q -x -E "https://www.zyrafkowo.pl/?" "$opened_addresses" ||
    fail "the address opened was $(head -n 1 "$opened_addresses")"
}

# Puts the pointer on a round button and expects it to light up: to show as the picture LIT where
# one is given, else otherwise than the picture RESTING.
#   light_round_button PART RESTING [LIT]
light_round_button() {
  drive input move "$1"
  if [ -n "${3:-}" ]; then
    round_button_is "$1" "$3" ||
      fail "the round button $1 under the pointer does not show its lit picture (see $shots/$3-now.ppm and $3.ppm)"
  else
    round_button_is_not "$1" "$2" ||
      fail "the round button $1 did not light up under the pointer (see $shots/$2-now.ppm)"
  fi
}

# A round button rests with the pointer off it, lights up under the pointer and rests again off
# it, also on its own key-colour corner, which is no part of it. RESTING and LIT as for
# light_round_button.
#   check_round_button_hover PART RESTING [LIT]
check_round_button_hover() {
  round_button_is "$1" "$2" ||
    fail "the round button $1 does not rest with the pointer off it (see $shots/$2-now.ppm and $2.ppm)"
  light_round_button "$@"
  drive input move + move "corner:$1"
  round_button_is "$1" "$2" ||
    fail "the round button $1 did not rest again on its corner (see $shots/$2-now.ppm and $2.ppm)"
}

# Where the window is on the screen, "X,Y".
window_place() {
  local x y
  read -r x y _ <<<"$(drive where)"
  echo "$x,$y"
}

# Dragging the background picture with the mouse button BUTTON (1, the left, when not given; 2 the
# middle, 3 the right) moves the window by the drag, following the pointer step by step; a drag from
# a key does not. X and Y are where the window is afterwards.
check_drag() {
  local button=${1:-1} startX=$X startY=$Y step followed=true
  drive input move picture down "$button"
  for step in 1 2 3 4 5; do
    drive input by 10 -6
    drive follows $((startX + 10 * step)) $((startY - 6 * step)) && continue
    fail "the window did not follow step $step of the drag with button $button: it is at $(window_place)"
    followed=false
    break
  done
  drive input up "$button"
  read_window_place
  ! $followed || [ "$X $Y" = "$((startX + 50)) $((startY - 30))" ] ||
    fail "the window is at $X,$Y after the drag with button $button, not $((startX + 50)),$((startY - 30))"
  drive input move 5 down "$button" by 30 30 up "$button"
  settle
  drive at "$X" "$Y" || fail "a drag from a key with button $button moved the window from $X,$Y to $(window_place)"
}

# The cut-out takes no input: a drag from a key-colour pixel inside the picture's rectangle, between
# the giraffe's legs, reaches the window beneath and moves nothing.
check_cut_out_takes_no_input() {
  local before="$X $Y"
  drive input move ground down 1 by 40 -20 up 1
  settle
  read_window_place
  [ "$X $Y" = "$before" ] || fail "a drag on a cut-out pixel moved the window to $X $Y"
}

# A double-click on 7 enters 77; a press on a key released outside it, below the keypad, enters
# nothing; keys of the keyboard change nothing.
check_clicks() {
  press C
  display_shot start
  press 77
  display_shot double-expected
  press C
  drive input move 7 double 1 80
  expect_display double-expected double-shown
  press C
  drive input move 5 down 1 move 0@0,70 up 1
  expect_display start release-outside
  drive input key 5 key Return key KP_Add key 7
  expect_display start keyboard
}

# A key under the pointer, and a key held down, show their look around the key and keep the key's
# own picture inside it (the key's rectangle less the frame that a look may draw around it).
check_key_looks() {
  local width height
  read -r _ _ width height <<<"$(drive rect 5)"
  key5() { component_shot "$1" 5; }
  inner() { convert "$shots/$1.ppm" -crop "$((width - 6))x$((height - 6))+3+3" +repage "$shots/$1-inner.ppm"; }
  key5_is_not() { drive look 5 other "$shots/$1.ppm" "$shots/$2.ppm"; }
  settle
  key5 resting
  inner resting
  drive input move 5
  key5_is_not resting hot || fail "the key under the pointer shows no look"
  inner hot
  same_picture resting-inner hot-inner || fail "the key under the pointer hides its picture (see $shots/hot.ppm)"
  drive input down 1
  key5_is_not hot pressed || fail "the pressed key shows no pressed look"
  inner pressed
  same_picture resting-inner pressed-inner || fail "the pressed key hides its picture (see $shots/pressed.ppm)"
  drive input move 0@0,70 up 1
}
