# Sourced by the scripts that drive the program in a real window, Liczmanek.exe under Wine or the
# desktop's own on X: failures, waiting for conditions, the keys, pictures of the screen, and the
# program's start and end. The caller sets `root` (the repository), `shots` (where pictures go)
# and, for the error box, `driver` (the e2e driver, under Wine) or `error_box_picture` (on X), and
# has an X display. The helpers also work under `set -e`: a check that fails says so through
# `fail`. The caller may set `screen_dpi` to the density that the program is given (96 when not
# set): the window's places are then scaled as the program scales them.
#   start_program PROGRAM       starts it with the pointer off the window; sets pid, window, X, Y
#   settle                      returns once the program has handled all input given so far
#   stop_program                ends it by its close button; it must end with exit code 0
#   check_keystroke_table       the keystroke table clicked, each display against its expected text
#   check_clicks                a double-click, a press released outside a key, keyboard keys
#   check_key_looks             a key's hot and pressed looks keep its picture
#   check_drag [BUTTON]         a drag from the picture moves the window, one from a key does not
#   check_cut_out_takes_no_input  a drag from a cut-out pixel reaches the window beneath
#   check_round_button_hover COMPONENT RESTING [LIT]  the round button PkX or PkMini lights up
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

# Where the window description puts each component, in the window: name -> "left top width
# height"; and the component that each key token names; as formc lists them from the
# description's text.
declare -A place=() key=()
while read -r name left top width height token; do
  place[$name]="$left $top $width $height"
  [ -z "$token" ] || key[$token]=$name
done < <("${formc:-$root/build/native/tools/formc/formc}" layout "$root/resources/TZyrafkowo.txt")
if [ ${#place[@]} -eq 0 ]; then
  echo "real-window: no layout of the window description (is formc built?)" >&2
  return 1
fi

# Sets the variable named NAME to a length of the layout on the screen at screen_dpi: scaled and
# rounded half away from zero, as the program rounds each edge. Without a subshell: the keys'
# places are worked out at every click.
#   scale_into NAME LENGTH
scale_into() {
  local magnitude=$(($2 < 0 ? -$2 : $2))
  printf -v "$1" %d $((($2 < 0 ? -1 : 1) * ((2 * magnitude * ${screen_dpi:-96} + 96) / 192)))
}
scaled() {
  local length
  scale_into length "$1"
  echo "$length"
}
# A component's rectangle on the screen, "left top right bottom" in the window: its edges scaled.
screen_edges() {
  local left top width height right bottom
  read -r left top width height <<<"${place[$1]}"
  scale_into right $((left + width))
  scale_into bottom $((top + height))
  scale_into left "$left"
  scale_into top "$top"
  echo "$left $top $right $bottom"
}
# The same as "left top width height".
screen_place() {
  local left top right bottom
  read -r left top right bottom <<<"$(screen_edges "$1")"
  echo "$left $top $((right - left)) $((bottom - top))"
}

# The point on the screen DX, DY (in the layout's pixels) from the centre of a component (0, 0 when
# not given).
at() {
  local left top right bottom dx dy
  read -r left top right bottom <<<"$(screen_edges "$1")"
  scale_into dx "${2:-0}"
  scale_into dy "${3:-0}"
  echo $((X + (left + right) / 2 + dx)) $((Y + (top + bottom) / 2 + dy))
}
# A point of the background picture that no control covers: the giraffe's neck.
on_picture() {
  local x y
  scale_into x 70
  scale_into y 300
  echo $((X + x)) $((Y + y))
}

# Clicks the keys named, one after another; a name made of digits and commas only is typed key by
# key. Each click follows the last at once: the program takes them in order.
press() {
  local token
  for token in "$@"; do
    if [ -z "${key[$token]:-}" ]; then
      press $(sed 's/./& /g' <<<"$token")
      continue
    fi
    xdotool mousemove $(at "${key[$token]}") click 1
  done
}

# Saves the window's region LEFT TOP WIDTH HEIGHT (in the window) as NAME.png in the shots.
region() {
  import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage "$shots/$1.png"
}
same_picture() {
  local differing
  differing=$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1)
  seen="$2.png differs from $1.png in $differing pixels"
  [ "$differing" = 0 ]
}

# A picture of the component's region, saved as NAME.png.
component_shot() { region "$1" $(screen_place "$2"); }

# The region of a round button, PkX or PkMini, saved as NAME.png; and whether it shows as in the
# picture NAME or otherwise.
#   round_button COMPONENT NAME
round_button() { component_shot "$2" "$1"; }
round_button_is() { round_button "$1" "$2-now" && same_picture "$2" "$2-now"; }
round_button_is_not() { round_button "$1" "$2-now" && ! same_picture "$2" "$2-now"; }
# The close button's, which say when the program has caught up (settle).
close_button() { round_button PkX "$1"; }
close_button_is() { round_button_is PkX "$1"; }
close_button_is_not() { round_button_is_not PkX "$1"; }
painted() {
  local x y pixel
  read -r x y <<<"$(at Pk7)"
  pixel=$(import -window root -crop "1x1+$x+$y" txt:-) || return 1
  seen="the key 7 shows ${pixel##* }"
  [[ $pixel != *'#000000'* ]]
}

start_program() {
  xdotool mousemove 0 0
  # A Windows program runs under Wine, the desktop's own as it is.
  case "$1" in
    *.exe) "$root/scripts/wine-run" "$1" >/dev/null 2>&1 & ;;
    *) "$1" >/dev/null 2>&1 & ;;
  esac
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Rachmistrzyk$' | head -n 1 || true)
  if [ -z "$window" ]; then
    fail "no window captioned Rachmistrzyk appeared"
    return 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wait_for painted || fail "the window was not painted"
  close_button close-resting
}

# The program handles its input in order, one event after another: once the close button has lit
# up under the pointer and gone out again, everything before has been handled and painted. The
# pointer ends on the background picture, off every key.
settle() {
  xdotool mousemove $(at PkX)
  wait_for close_button_is_not close-resting || fail "the close button did not light up"
  xdotool mousemove $(on_picture)
  wait_for close_button_is close-resting || fail "the close button did not go out"
}

program_ended() {
  seen="the program (process $pid) still runs"
  ! kill -0 "$pid" 2>/dev/null
}

stop_program() {
  xdotool mousemove $(at PkX) click 1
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
  component_shot "$1" Calc
}

# The display after `name` must look as in the picture `reference`.
expect_display() {
  local reference=$1 name=$2
  display_shot "$name"
  same_picture "$reference" "$name" ||
    fail "the display after $name differs from $reference (see $shots/$reference.png and $name.png)"
}

# The error box, captioned with the application's title, as the X server shows it.
error_box_shown() {
  seen="no window captioned Liczmanek is shown"
  xdotool search --onlyvisible --name '^Liczmanek$' >/dev/null 2>&1
}
error_box_gone() {
  ! error_box_shown || {
    seen="a window captioned Liczmanek is still shown"
    return 1
  }
}

# Sets box_X, box_Y, box_WIDTH and box_HEIGHT to the error box's place on the screen; fails when
# no box shows.
read_error_box_place() {
  box_X=
  eval "$(xdotool search --onlyvisible --name '^Liczmanek$' getwindowgeometry --shell 2>/dev/null |
    grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^/box_/')"
  [ -n "$box_X" ]
}

# The X error box on the screen, against the picture that the shell draws for the message given
# (ERROR-BOX-PICTURE TEXT FILE draws it and prints where OK lies in it): sets `ok_point`, the
# centre of OK on the screen, and says whether the box shows exactly that picture.
error_box_drawn_as() {
  local expected=$1 ok_left ok_top ok_width ok_height box_X box_Y box_WIDTH box_HEIGHT
  read -r ok_left ok_top ok_width ok_height <<<"$expected"
  read_error_box_place || return 1
  ok_point="$((box_X + ok_left + ok_width / 2)) $((box_Y + ok_top + ok_height / 2))"
  import -window root -crop "${box_WIDTH}x$box_HEIGHT+$box_X+$box_Y" +repage "$shots/error-box-shown.png"
  same_picture error-box-expected error-box-shown
}

# Waits for the error box, checks its text and closes it with OK; fails otherwise. Under Wine the
# e2e driver reads the text and presses OK; on X the box must be the picture that the caller's
# `error_box_picture` draws for the text, and a second argument may name the key that closes it
# (Return, space, Escape) instead of a click on OK.
expect_error_box() {
  local expected=$1 closing=${2:-OK} text ok
  if ! wait_for error_box_shown; then
    fail "no error box captioned Liczmanek appeared"
    return 1
  fi
  if [ -n "${error_box_picture:-}" ]; then
    ok=$("$error_box_picture" "$expected" "$shots/error-box-expected.png")
    if ! wait_for error_box_drawn_as "$ok"; then
      fail "the error box does not show '$expected' (see $shots/error-box-shown.png and error-box-expected.png)"
    fi
    if [ "$closing" = OK ]; then
      xdotool mousemove ${ok_point:-0 0} click 1
    else
      xdotool key "$closing"
    fi
  else
    text=$("$root/scripts/wine-run" "$driver" errorbox Liczmanek 2>/dev/null | tr -d '\r')
    [ "$text" = "$expected" ] || fail "the error box says '$text', not '$expected'"
    "$root/scripts/wine-run" "$driver" press-ok Liczmanek >/dev/null 2>&1
  fi
  if ! wait_for error_box_gone; then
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

# The keystroke table clicked with the pointer: the sequences that every real window calculates.
check_keystroke_table() {
  check_sequence sum "1 2 + 3 =" "15"
  check_sequence chain "2 + 3 * 4 =" "20"
  check_sequence after-equals "2 + 3 = + 1 =" "6"
  check_sequence fraction "7 / 2 =" "3,5"
  check_sequence sign "5 +- 3" "0 - 53 ="
  check_sequence backspace "4 BS 3" "03"
  check_sequence division-by-zero "8 / 0 =" "0"
}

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
  xdotool mousemove $(at ImgLogo 0 -60) click 1
  wait_for opened 1 || fail "a click on the address did not open it once"
  xdotool mousemove $(at ImgLogo 0 60) click --repeat 2 --delay 80 1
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
#   light_round_button COMPONENT RESTING [LIT]
light_round_button() {
  xdotool mousemove $(at "$1")
  if [ -n "${3:-}" ]; then
    wait_for round_button_is "$1" "$3" ||
      fail "the round button $1 under the pointer does not show its lit picture (see $shots/$3-now.png and $3.png)"
  else
    wait_for round_button_is_not "$1" "$2" ||
      fail "the round button $1 did not light up under the pointer (see $shots/$2-now.png)"
  fi
}
# A point on the screen of a round button's own key-colour corner.
round_button_corner() {
  local left top
  read -r left top _ _ <<<"$(screen_place "$1")"
  echo $((X + left + 1)) $((Y + top + 1))
}

# A round button rests with the pointer off it, lights up under the pointer and rests again off
# it, also on its own key-colour corner, which is no part of it. RESTING and LIT as for
# light_round_button.
#   check_round_button_hover COMPONENT RESTING [LIT]
check_round_button_hover() {
  wait_for round_button_is "$1" "$2" ||
    fail "the round button $1 does not rest with the pointer off it (see $shots/$2-now.png and $2.png)"
  light_round_button "$@"
  xdotool mousemove $(at PkPlus) mousemove $(round_button_corner "$1")
  wait_for round_button_is "$1" "$2" ||
    fail "the round button $1 did not rest again on its corner (see $shots/$2-now.png and $2.png)"
}

# Where the window is on the screen, "X,Y".
window_place() { xdotool getwindowgeometry --shell "$window" | grep -E '^[XY]=' | cut -d= -f2 | paste -sd,; }
# Whether the window is at X, Y on the screen.
window_at() {
  local place
  place=$(window_place)
  seen="the window at ${place:-no place}"
  [ "$place" = "$1,$2" ]
}
# The same, for a window that the pointer drags; when it is not there yet, the pointer is nudged a
# pixel and back: a window manager's move that began after the pointer's last motion waits for the
# next one.
window_follows_to() {
  window_at "$1" "$2" && return 0
  xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0
  return 1
}

# Dragging the background picture with the mouse button BUTTON (1, the left, when not given; 2 the
# middle, 3 the right) moves the window by the drag, following the pointer step by step; a drag from
# a key does not. X and Y are where the window is afterwards.
check_drag() {
  local button=${1:-1} startX=$X startY=$Y step followed=true
  xdotool mousemove $(on_picture) mousedown "$button"
  for step in 1 2 3 4 5; do
    xdotool mousemove_relative -- 10 -6
    wait_for window_follows_to $((startX + 10 * step)) $((startY - 6 * step)) && continue
    fail "the window did not follow step $step of the drag with button $button: it is at $(window_place)"
    followed=false
    break
  done
  xdotool mouseup "$button"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ! $followed || [ "$X $Y" = "$((startX + 50)) $((startY - 30))" ] ||
    fail "the window is at $X,$Y after the drag with button $button, not $((startX + 50)),$((startY - 30))"
  xdotool mousemove $(at Pk5) mousedown "$button" mousemove_relative -- 30 30 mouseup "$button"
  settle
  window_at "$X" "$Y" || fail "a drag from a key with button $button moved the window from $X,$Y to $(window_place)"
}

# The cut-out takes no input: a drag from a key-colour pixel inside the picture's rectangle, between
# the giraffe's legs, reaches the window beneath and moves nothing.
check_cut_out_takes_no_input() {
  local before="$X $Y"
  xdotool mousemove $((X + 180)) $((Y + 545)) mousedown 1 mousemove_relative -- 40 -20 mouseup 1
  settle
  eval "$(xdotool getwindowgeometry --shell "$window")"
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
  xdotool mousemove $(at Pk7) click --repeat 2 --delay 80 1
  expect_display double-expected double-shown
  press C
  xdotool mousemove $(at Pk5) mousedown 1 mousemove $(at Pk0 0 70) mouseup 1
  expect_display start release-outside
  xdotool key 5 Return KP_Add 7
  expect_display start keyboard
}

# A key under the pointer, and a key held down, show their look around the key and keep the key's
# own picture inside it (the key's rectangle less the frame that a look may draw around it).
check_key_looks() {
  local left top width height
  read -r left top width height <<<"${place[Pk5]}"
  key5() { component_shot "$1" Pk5; }
  inner() { convert "$shots/$1.png" -crop "$((width - 6))x$((height - 6))+3+3" +repage "$shots/$1-inner.png"; }
  key5_is_not() { key5 "$2" && ! same_picture "$1" "$2"; }
  settle
  key5 resting
  inner resting
  xdotool mousemove $(at Pk5)
  wait_for key5_is_not resting hot || fail "the key under the pointer shows no look"
  inner hot
  same_picture resting-inner hot-inner || fail "the key under the pointer hides its picture (see $shots/hot.png)"
  xdotool mousedown 1
  wait_for key5_is_not hot pressed || fail "the pressed key shows no pressed look"
  inner pressed
  same_picture resting-inner pressed-inner || fail "the pressed key hides its picture (see $shots/pressed.png)"
  xdotool mousemove $(at Pk0 0 70) mouseup 1
}
