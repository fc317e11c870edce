#!/usr/bin/env bash
# What a screen reader finds and does in the X11 program over AT-SPI, from the probe in a process of
# its own, on a private display and session bus with the accessibility bus: nothing on the bus while
# no assistive technology is on, the program found once the status turns on; the tree (a frame
# captioned Rachmistrzyk, the display as a live static text, the 19 keys, the round buttons and the
# link by their Polish names, each with its one action, a notification last); each key's extent on
# its painted key, clicked there with the pointer; ‹C 1 2 + 3 =› pressed by its actions, with the
# display's name, text and announcement events, and one notification shown per new text before the
# window is focused, none once it is (Orca follows the display then); ‹5 ± ← =› opening the
# error box as an alert that answers at once and closes by its OK; at 96 and 144 dpi. Arguments: the program, the headless shell, the window driver.
set -u
set -f
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/accessibility-session.sh"
in_accessibility_session "$0" "$@"
program=$1
headless=$2
window_driver=$3
x11_error_box=true
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
at_end() { stop_accessibility_bus; }
use_private_display
shots=$work
start_accessibility_bus "$work/runtime" || exit 1

# The keys' tokens and the names that a screen reader says, in the order of the tree.
tokens=(0 1 2 3 4 5 6 7 8 9 , BS C '*' / - + = +-)
names=(0 1 2 3 4 5 6 7 8 9 przecinek cofnij wyczyść razy podzielić minus plus "równa się" "zmiana znaku")
declare -A name_of=()
for index in "${!tokens[@]}"; do name_of[${tokens[$index]}]=${names[$index]}; done
error_message="'-' is not a valid floating point value."

tree() { probe --pid "$pid" tree; }
# The frame's children as the probe lists them: role, name, extents and actions.
frame_parts() { awk -F '\t' -v frame="$1" 'index($1, frame ".") == 1 && split($1, path, ".") == 2 { print $2 "\t" $3 "\t" $4 "\t" $5 }' <<<"$2"; }
# A field of the part so named (FIELD as the probe's columns: 6 states, 7 attributes, 8 text).
field_of() { awk -F '\t' -v role="$1" -v name="$2" -v field="$3" '$2 == role && $3 == name { print $field }' <<<"$4"; }

# The tree against the window's parts as the headless shell places them at the density (the form's
# own list, read_parts): AT-SPI's roles, the names, the extents on the screen, one action each.
check_tree() {
  local listed expected="" role left top right bottom name action states part
  listed=$(tree)
  printf '%s\n' "$listed" >"$root/build/x11-accessibility-tree-$screen_scale.txt"
  [ "$(head -n 1 <<<"$listed" | cut -f 2-3)" = $'application\trachmistrzyk' ] ||
    fail "the root is '$(head -n 1 <<<"$listed" | cut -f 2-3)', not the application rachmistrzyk"
  [ "$(awk -F '\t' '$1 == "0" { print $2 "\t" $3 "\t" $4 }' <<<"$listed")" = $'frame\tRachmistrzyk\t'"$X $Y $WIDTH $HEIGHT" ] ||
    fail "the first window is '$(awk -F '\t' '$1 == "0"' <<<"$listed")', not the frame Rachmistrzyk at $X $Y $WIDTH $HEIGHT"
  while IFS=$'\t' read -r role left top right bottom name; do
    case "$role" in
      text) role=static action=- ;;
      button) role="push button" action=Naciśnij ;;
      link) action=Przejdź ;;
    esac
    expected+="$role"$'\t'"$name"$'\t'"$((X + left)) $((Y + top)) $((right - left)) $((bottom - top))"$'\t'"$action"$'\n'
  done <"$parts"
  part=$(frame_parts 0 "$listed")
  # The notification comes last; its place is no reader's business, its name is the display's.
  [ "$(tail -n 1 <<<"$part" | cut -f 1-2)" = $'notification\t'"$1" ] ||
    fail "the last part is '$(tail -n 1 <<<"$part" | cut -f 1-2)', not a notification named '$1'"
  [ "$(head -n -1 <<<"$part")" = "${expected%$'\n'}" ] ||
    fail "the frame's parts differ from the window's: $(diff <(echo "${expected%$'\n'}") <(head -n -1 <<<"$part") | grep '^[<>]')"
  [ "$(awk -F '\t' '$1 == "push button" { print $2 }' <<<"$part" | head -n 19)" = "$(printf '%s\n' "${names[@]}")" ] ||
    fail "the keys are not named $(printf '%s, ' "${names[@]}")"
  # The notification shows only while it says something new.
  for state in enabled sensitive showing visible; do
    [ "$(awk -F '\t' -v state="$state" 'index($1, "0.") == 1 && $2 != "notification" && index("," $6 ",", "," state ",") == 0 { printf "%s, ", $3 }' <<<"$listed")" = "" ] ||
      fail "parts not $state: $(awk -F '\t' -v state="$state" 'index($1, "0.") == 1 && $2 != "notification" && index("," $6 ",", "," state ",") == 0 { printf "%s, ", $3 }' <<<"$listed")"
  done
  xdotool windowfocus --sync "$window"
  active() {
    seen=$(probe --pid "$pid" tree | awk -F '\t' '$1 == "0" { print $6 }')
    [[ ,$seen, == *,active,* ]]
  }
  wait_for active || fail "the frame is not active with the window focused"
  for attribute in atomic:true container-live:polite live:polite; do
    [[ ,$(field_of static "$1" 7 "$listed"), == *,$attribute,* ]] ||
      fail "the display's attributes are '$(field_of static "$1" 7 "$listed")', without $attribute"
  done
  [ "$(field_of static "$1" 8 "$listed")" = "$1" ] || fail "the display's text is '$(field_of static "$1" 8 "$listed")', not '$1'"
}

# Each key clicked with the pointer at the middle of its extent, one after another, the display
# after each against the headless shell's for the same keys: every key of the keypad once.
check_keys_at_extents() {
  local listed sequence=(C 1 2 3 4 5 6 7 8 9 0 BS +- , 5 '*' 2 = / 4 - 1 + 3 =) displays token x y width height
  listed=$(tree)
  mapfile -t displays < <(printf '%s\n' "${sequence[@]}" | tr '\n' ' ' | "$headless" 2>/dev/null)
  for index in "${!sequence[@]}"; do
    token=${sequence[$index]}
    read -r x y width height <<<"$(field_of "push button" "${name_of[$token]}" 4 "$listed")"
    drive input to $((x + width / 2)) $((y + height / 2)) click 1
    probe --pid "$pid" display "${displays[$index]}" >/dev/null && continue
    # The keys after a miss would each wait in vain.
    fail "a click at the middle of the extent of '${name_of[$token]}' after ${sequence[*]:0:index} did not make the display '${displays[$index]}'"
    return
  done
}

# Lines of the events heard of the role, TYPE ROLE DATA, their data as one line.
heard() { awk -F '\t' -v type="$1" -v role="$2" '$1 == type && $2 == role { printf "%s%s", separator, $3; separator = " " }' <<<"$3"; }

# ‹C 1 2 + 3 =› pressed by the keys' actions: for each new display text, one change of the display's
# name, its text replaced and an announcement, and the notification shown NOTIFICATIONS times in all.
#   check_presses NOTIFICATIONS
check_presses() {
  local events
  probe --pid "$pid" press --until display:0 wyczyść >/dev/null || fail "wyczyść pressed by its action did not clear the display"
  events=$(probe --pid "$pid" press --until announcement:15 1 2 plus 3 "równa się") ||
    fail "no announcement of 15 after 1 2 + 3 = pressed by their actions"
  printf '%s\n' "$events" >"$shots/presses-$screen_scale.txt"
  [ "$(heard object:property-change:accessible-name static "$events")" = "1 12 3 15" ] ||
    fail "the display's names heard are '$(heard object:property-change:accessible-name static "$events")', not '1 12 3 15'"
  [ "$(heard object:text-changed:delete static "$events")" = "0 1 12 3" ] ||
    fail "the display's texts deleted are '$(heard object:text-changed:delete static "$events")', not '0 1 12 3'"
  [ "$(heard object:text-changed:insert static "$events")" = "1 12 3 15" ] ||
    fail "the display's texts inserted are '$(heard object:text-changed:insert static "$events")', not '1 12 3 15'"
  [ "$(heard object:announcement static "$events")" = "1 12 3 15" ] ||
    fail "the announcements are '$(heard object:announcement static "$events")', not '1 12 3 15'"
  [ "$(grep -c $'^object:state-changed:showing\tnotification\t1 ' <<<"$events")" = "$1" ] ||
    fail "the notification was shown $(grep -c $'^object:state-changed:showing\tnotification\t1 ' <<<"$events") times for 4 new texts, not $1"
  [ "$(probe --pid "$pid" display)" = 15 ] || fail "the display shows '$(probe --pid "$pid" display)' after 1 2 + 3 =, not 15"
}

# ‹5 ± ← =› pressed by the keys' actions opens the error box: an alert captioned Liczmanek with
# its message and OK, which answers a reader at once; a key pressed behind it changes nothing; OK
# pressed by its action closes it, and the keys go on.
check_error_box() {
  local listed box
  if ! probe --pid "$pid" press --until frame:Liczmanek wyczyść 5 "zmiana znaku" cofnij "równa się" >/dev/null; then
    fail "no frame Liczmanek after 5 ± ← = pressed by their actions"
    return
  fi
  error_box_shown || fail "no error box window appeared on the screen"
  probe --pid "$pid" answer 5000 >/dev/null || fail "the program does not answer a reader while its error box is open"
  listed=$(tree)
  box=$(awk -F '\t' '$2 == "alert" && $3 == "Liczmanek" { print $1 }' <<<"$listed")
  [ "$(frame_parts "$box" "$listed" | cut -f 1,2,4)" = "static"$'\t'"$error_message"$'\t-\npush button\tOK\tNaciśnij' ] ||
    fail "the error box's parts are '$(frame_parts "$box" "$listed" | cut -f 1,2,4 | tr '\t\n' ' /')'"
  probe --pid "$pid" press 7 >/dev/null
  probe --pid "$pid" press --until gone:Liczmanek OK >/dev/null || fail "OK pressed by its action did not close the error box"
  error_box_gone || fail "the error box window stayed on the screen"
  [ "$(probe --pid "$pid" display)" = - ] || fail "a key pressed behind the error box made the display '$(probe --pid "$pid" display)'"
  probe --pid "$pid" press --until display:8 7 plus 1 "równa się" >/dev/null || fail "after OK, 7 + 1 = did not make 8"
}

# Started with no assistive technology on, the program stays off the bus, and is found there once
# the status turns on.
scenario="before the status"
start_program "$program" || exit 1
probe apps | cut -f 2 | grep -q -x "$pid" && fail "the program is on the accessibility bus with no assistive technology on"
accessibility_status IsEnabled true
[ "$(accessibility_status_is IsEnabled)" = true ] || fail "the status did not turn on"

for screen_dpi in 96 144; do
  if [ "$screen_dpi" = 144 ]; then
    stop_program
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t144\n'
    start_program "$program" || exit 1
  fi
  scenario="presses at $screen_dpi dpi, the window not yet focused"
  check_presses 4
  # The tree's display as the headless shell's list has it.
  probe --pid "$pid" press --until display:0 wyczyść >/dev/null
  scenario="tree at $screen_dpi dpi"
  check_tree "$(probe --pid "$pid" display)"
  scenario="clicks at the extents at $screen_dpi dpi"
  check_keys_at_extents
  scenario="presses at $screen_dpi dpi, the window focused"
  check_presses 0
  scenario="error box at $screen_dpi dpi"
  check_error_box
done
stop_program
echo "x11 accessibility: $failures failed (the trees: build/x11-accessibility-tree-*.txt)"
[ "$failures" -eq 0 ]
