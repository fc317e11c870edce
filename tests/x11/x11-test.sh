#!/usr/bin/env bash
# The X11 program on a private Xvfb display with no window manager, driven as a person would, with
# the helpers of the Windows end-to-end tests: one window captioned "Rachmistrzyk", 430 × 561,
# centred, with the program's icon for the taskbar; its cut-out showing the root window; the
# bounding shape that the server gives back being exactly the pixels that the headless shell's
# picture keeps (not the key colour); the keystroke tables clicked with the pointer, each display
# compared pixel for pixel with the expected text typed after C; a double-click, a press released
# outside a key and keys of the keyboard; a key's hot and pressed looks; the error box (a window
# captioned "Liczmanek") showing the message as the shell draws it, a key clicked beside it changing
# nothing, Enter, Space, Escape and OK closing it and the keys going on; each round button showing
# the skin's highlighted picture under the pointer and its resting one off it, on its corner and
# after a move straight on to the cut-out; the address opened once by a click and once by a
# double-click; a drag from the picture with each mouse button moving the window (the shell's own
# move: there is no window manager), which a click of another button does not end, also one quicker
# than the program, one from a key with the same button or from the cut-out not; the close button
# ending the program with exit code 0; the window at the desktop's density of 144 dpi (Xft.dpi),
# 645 × 842, calculating; and, under openbox, the drags with each button as the window manager's
# move, which goes on while the program is stopped and ends at the button's release; the minimise
# button minimising the window, which shows its picture again when it is restored; and a close
# request for the window through the window manager (wmctrl -c) while its error box is open ignored,
# the window staying and calculating after the box until its close button ends the program.
# Arguments: the program, the shape probe, the headless shell, the window driver.
set -u
set -f
program=$1
shape_probe=$2
headless=$3
window_driver=$4
x11_error_box=true
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
use_private_display
shots=$work
record_opened_addresses "$work/opened"
wm=
stop_window_manager() {
  [ -z "$wm" ] && return
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  wm=
}
at_end() { stop_window_manager; }

scenario=window
start_program "$program" || exit 1
[ "$WIDTH $HEIGHT" = "430 561" ] || fail "the window is $WIDTH x $HEIGHT, not 430 x 561"
[ "$X $Y" = "425 231" ] || fail "the window is at $X,$Y, not centred at 425,231"
corner=$(drive pixel at:1,1)
[ "$corner" = "#000000" ] || fail "the cut-out corner shows $corner, not the root window"
case "$(drive pixel 7)" in
  "#000000" | "#dd3086") fail "the key 7 shows $(drive pixel 7), not the skin" ;;
esac

# The taskbar's icon: the program's icon file, read here on its own, each picture as the width,
# the height and the pixels 0xAARRGGBB from the top row, opaque but where the mask is set.
icon_file_pictures() {
  python3 - "$root/resources/skin/Liczmanek.ico" <<'EOF'
import struct, sys
data = open(sys.argv[1], 'rb').read()
values = []
for entry in range(struct.unpack_from('<H', data, 4)[0]):
    offset = struct.unpack_from('<I', data, 6 + 16 * entry + 12)[0]
    header, width, rows, _, bits = struct.unpack_from('<IiiHH', data, offset)
    height = rows // 2
    colour_row, mask_row = (width * bits + 31) // 32 * 4, (width + 31) // 32 * 4
    mask = offset + header + colour_row * height
    values += [width, height]
    for y in reversed(range(height)):
        for x in range(width):
            blue, green, red = data[offset + header + colour_row * y + x * bits // 8:][:3]
            hidden = data[mask + mask_row * y + x // 8] >> (7 - x % 8) & 1
            values.append(0 if hidden else 0xFF000000 | red << 16 | green << 8 | blue)
print('_NET_WM_ICON = ' + ', '.join(map(str, values)))
EOF
}
[ "$(xprop -id "$window" -notype 32c _NET_WM_ICON)" = "$(icon_file_pictures)" ] ||
  fail "the window's _NET_WM_ICON is not the program's icon: $(xprop -id "$window" -notype 32c _NET_WM_ICON | cut -c 1-80)"

# The shape as the server has it, against the picture's pixels that are not the key colour.
"$shape_probe" "$window" >"$work/shape.pbm" || fail "the shape probe found no window $window"
"$headless" --png "$work/picture.png" </dev/null >/dev/null
# The headless shell's picture is transparent where the key colour is cut out; a PBM's 1 is black.
convert "$work/picture.png" -alpha extract -negate "$work/expected-shape.pbm"
differing=$(compare -metric AE "$work/expected-shape.pbm" "$work/shape.pbm" null: 2>&1)
[ "$differing" = 0 ] || fail "the window's shape differs from the picture's cut-out in $differing pixels"

scenario=calculating
check_keystroke_table

scenario=clicks
check_clicks
scenario=key-looks
check_key_looks

# The error box of a lone sign, four times, closed by Enter, Space, Escape and a click on OK: it
# shows the message; a key clicked meanwhile, beside the box, changes nothing; the display stays.
scenario=error-box
press C 5 +- BS
display_shot lone-minus
for closing in Return space Escape OK; do
  press +
  if ! error_box_shown; then
    fail "no error box captioned Liczmanek appeared"
    continue
  fi
  drive beside-box 3 || fail "the key 3 lies under the error box: its click would test nothing"
  press 3
  expect_error_box "'-' is not a valid floating point value." "$closing"
  expect_display lone-minus "after-error-box-$closing"
done
check_sequence after-error "7 + 1 =" "8"
# The overflow box: squaring 99999999 six times goes beyond the largest double.
press C 99999999 '*' = '*' = '*' = '*' = '*' = '*' =
expect_error_box "Floating point overflow."

# A drag quicker than the program: the press, the move and the release all wait while the program
# is stopped, and the window still lands where the pointer let go.
check_quick_drag() {
  local startX=$X startY=$Y
  kill -STOP "$pid"
  drive input move picture down 1 by 30 -20 up 1
  kill -CONT "$pid"
  drive at $((startX + 30)) $((startY - 20)) ||
    fail "a quick drag left the window at $(window_place), not $((startX + 30)),$((startY - 20))"
  read_window_place
}

# The skin's picture NAME.bmp (in resources/skin) as the window shows it at 96 dpi, its key colour
# cut out to the root window's black, saved as NAME.ppm.
skin_picture() {
  convert "$root/resources/skin/$1.bmp" -fill black -opaque 'rgb(221,48,134)' "$shots/$1.ppm"
}

# Each round button shows the skin's resting picture with the pointer off it and its highlighted one
# under the pointer; the pointer that goes from the lit button straight on to the cut-out has left
# the window.
scenario=chrome
while read -r component resting lit; do
  skin_picture "$resting"
  skin_picture "$lit"
  check_round_button_hover "$component" "$resting" "$lit"
  light_round_button "$component" "$resting" "$lit"
  drive input move "corner:$component"
  round_button_is "$component" "$resting" ||
    fail "the round button $component stayed lit with the pointer on the cut-out (see $shots/$resting-now.ppm)"
done <<'EOF'
zamknij zam_0 zam_1
minimalizuj min_0 min_1
EOF
check_web_link

# The shell's own move is the button's that went down: a click of another ends nothing.
check_move_keeps_its_button() {
  local startX=$X startY=$Y
  drive input move picture down 3 by 10 -6 click 1
  drive input by 10 -6
  if drive follows $((startX + 20)) $((startY - 12)); then
    drive input up 3
    X=$((startX + 20)) Y=$((startY - 12))
    settle
    drive at "$X" "$Y" || fail "the window moved on after the right button was released: it is at $(window_place)"
  else
    fail "the move with the right button ended at a click of the left: the window is at $(window_place)"
    drive input up 3
  fi
  read_window_place
}

# The drag with each button: the background's mouse-down takes any, and the shell's own move
# follows the one that went down.
scenario=drag
for button in 1 3 2; do check_drag "$button"; done
check_move_keeps_its_button
check_quick_drag
check_cut_out_takes_no_input

scenario=close
stop_program

# The desktop's density, as it sets Xft.dpi in the root window's resources: 150 %.
scenario="at 144 dpi"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t144\n'
screen_dpi=144
start_program "$program" || exit 1
[ "$WIDTH $HEIGHT" = "645 842" ] || fail "the window is $WIDTH x $HEIGHT, not 645 x 842"
check_keystroke_table
stop_program
xprop -root -remove RESOURCE_MANAGER
unset screen_dpi

# The window manager's move goes on while the program is stopped, as only its own move can; it
# follows the button that went down and ends at its release.
check_window_manager_move() {
  local button=$1 startX=$X startY=$Y
  drive input move picture down "$button"
  drive input by 10 -6
  if ! drive follows $((startX + 10)) $((startY - 6)); then
    fail "the window did not follow the drag with button $button: it is at $(window_place)"
    drive input up "$button"
    read_window_place
    return
  fi
  kill -STOP "$pid"
  drive input by 10 -6
  if drive follows $((startX + 20)) $((startY - 12)); then
    drive input up "$button" by 10 -6
    kill -CONT "$pid"
    # The pointer reaches the program again only once the move has ended: when the program has
    # caught up with it, the motion after the release has been dealt out.
    X=$((startX + 20)) Y=$((startY - 12))
    settle
    drive at "$X" "$Y" ||
      fail "the window went on following the pointer after button $button was released: it is at $(window_place)"
  else
    fail "the window did not follow the drag with button $button while the program was stopped, so the window manager is not moving it: it is at $(window_place)"
    drive input up "$button"
    kill -CONT "$pid"
  fi
  read_window_place
}

# Under Debian's openbox: the window manager moves the window (_NET_WM_MOVERESIZE), minimises it and
# passes a close request on.
scenario="under openbox"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
managed() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_MOVERESIZE; }
wait_for managed || fail "openbox did not start"
start_program "$program" || exit 1
for button in 1 3 2; do
  check_drag "$button"
  check_window_manager_move "$button"
done
check_quick_drag
drive input move minimalizuj click 1
iconic() { xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; }
wait_for iconic || fail "the minimise button did not minimise the window"
# Restored with the pointer off it, so that nothing but the server's Expose asks for its picture.
drive input to 0 0
wmctrl -i -a "$window"
normal() { xprop -id "$window" WM_STATE | grep -q 'window state: Normal'; }
wait_for normal || fail "the window was not restored"
drive painted 7 || fail "the restored window shows no picture: the server's Expose went unanswered"

# A close request for the main window while its error box is open, as a taskbar sends it through
# the window manager, is ignored, as Windows ignores it for a window disabled behind its box; the
# program ends only by the close button afterwards. The window manager takes requests in order:
# once it has put the box above, it has passed the close request on, and the key that then closes
# the box reaches the program after it.
scenario="under openbox, a close request behind the error box"
press C 7
display_shot seven
press C 5 +- BS +
if error_box_shown; then
  read -r box _ <<<"$(drive window Liczmanek)"
  wmctrl -i -c "$window"
  wmctrl -i -r "$box" -b add,above
  box_above() { xprop -id "$box" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
  wait_for box_above || fail "openbox did not put the box above: its state is $(xprop -id "$box" _NET_WM_STATE)"
  drive input key Return
  error_box_gone || fail "the error box did not close with Return"
  if ! xwininfo -id "$window" >/dev/null 2>&1; then
    fail "the window was closed behind its error box"
  elif program_ended; then
    fail "the program ended at a close request behind its error box"
  else
    press 7
    expect_display seven after-close-request
  fi
else
  fail "no error box captioned Liczmanek appeared"
fi
stop_program
stop_window_manager
echo "x11 window: $failures failed"
[ "$failures" -eq 0 ]
