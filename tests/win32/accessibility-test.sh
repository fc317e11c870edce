#!/usr/bin/env bash
# What a screen reader finds and does in Liczmanek.exe under Wine on a private X display, through
# Microsoft Active Accessibility, from the probe in a process of its own: the window's parts by
# role, place (where the window description puts them) and Polish name; the looks that the
# pointer gives them; the child under a point; presses by their default action (‹1 2 + 3 =› to
# ‹15›, one name change and one live region change for each change of the display); an error by
# the same route, which shows the error box, behind which nothing is pressed, and after whose OK
# the keys go on; and the address, minimise and close pressed so. Arguments: the program, the e2e
# driver, the probe. The tree as the probe printed it is kept in build/accessibility-tree.txt.
set -u
set -f
program=$1
driver=$2
probe=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
use_private_display_for_wine
shots=$work
record_opened_addresses "$work/opened"

probe() { "$root/scripts/wine-run" "$probe" "$1" TZyrafkowo Rachmistrzyk "${@:2}" 2>/dev/null | tr -d '\r'; }

# What a screen reader must find, in order: component, role, name. The keys by their tokens.
component() { echo "${key[$1]}"; }
expected_parts=("Calc text 0")
for token in 0 1 2 3 4 5 6 7 8 9; do expected_parts+=("$(component "$token") button $token"); done
expected_parts+=(
  "$(component ,) button przecinek" "$(component BS) button cofnij" "$(component C) button wyczyść"
  "$(component '*') button razy" "$(component /) button podzielić" "$(component -) button minus"
  "$(component +) button plus" "$(component =) button równa się" "$(component +-) button zmiana znaku"
  "PkMini button minimalizuj" "PkX button zamknij" "ImgLogo link https://www.zyrafkowo.pl"
)
# The child id of a component.
declare -A child=()
for id in "${!expected_parts[@]}"; do
  read -r name _ <<<"${expected_parts[$id]}"
  child[$name]=$((id + 1))
done
# The child ids of the keys of the tokens.
ids() {
  local token
  for token in "$@"; do printf '%s ' "${child[${key[$token]}]}"; done
}

start_program "$program" || exit 1

scenario=tree
expected="client $X $Y 430 561 Rachmistrzyk"
for id in "${!expected_parts[@]}"; do
  read -r name role spoken <<<"${expected_parts[$id]}"
  read -r left top width height <<<"${place[$name]}"
  states=-
  [ "$role" = text ] && states=read-only
  [ "$role" = link ] && states=linked
  expected+=$'\n'"$((id + 1)) $role $((X + left)) $((Y + top)) $width $height $states $spoken"
done
tree=$(probe parts)
printf '%s\n' "$tree" >"$root/build/accessibility-tree.txt"
[ "$tree" = "$expected" ] ||
  fail "the probe finds another tree: $(diff <(echo "$expected") <(echo "$tree") | grep '^[<>]')"
read -r x y <<<"$(at 7)"
[ "$(probe hit "$x" "$y")" = "${child[Pk7]}" ] || fail "the child at the key 7 is $(probe hit "$x" "$y")"
[ "$(probe hit 2 2)" = 0 ] || fail "a point off the window hits the child $(probe hit 2 2)"

scenario=looks
states_of() { probe parts | awk -v id="$1" '$1 == id { print $7 }'; }
seven_is() {
  local states
  states=$(states_of "${child[Pk7]}")
  seen="the key 7 is '$states'"
  [ "$states" = "$1" ]
}
drive input move 7
wait_for seven_is hot || fail "the key 7 under the pointer is '$(states_of "${child[Pk7]}")', not hot"
drive input down 1
wait_for seven_is hot,pressed || fail "the key 7 held down is '$(states_of "${child[Pk7]}")', not hot and pressed"
drive input up 1 move picture
wait_for seven_is - || fail "the key 7 after the pointer left is '$(states_of "${child[Pk7]}")'"

scenario=presses
said=$(probe press 5 $(ids C 1 2 + 3 =))
[ "$said" = $'15\nname changes: 5\nlive region changes: 5' ] ||
  fail "after C 1 2 + 3 = the display's name and the changes heard are: $said"

scenario=error
said=$(probe press 4 $(ids C 5 +- BS +))
if error_box_shown; then
  said=$(probe press 0 $(ids 7) | head -n 1)
  [ "$said" = - ] || fail "a key pressed behind the error box made the display '$said'"
  expect_error_box "'-' is not a valid floating point value."
  said=$(probe press 3 $(ids 7 + 1 =) | head -n 1)
  [ "$said" = 8 ] || fail "after OK 7 + 1 = made the display '$said'"
else
  fail "no error box after C 5 +- BS + pressed by a screen reader"
fi

scenario="address, minimise and close"
probe press 0 "${child[ImgLogo]}" >/dev/null
# Wine's shell ends the address with a slash.
wait_for opened 1 && grep -q -x -E "https://www.zyrafkowo.pl/?" "$work/opened" ||
  fail "the address opened is '$(cat "$work/opened" 2>/dev/null)'"
probe press 0 "${child[PkMini]}" >/dev/null
iconic() { "$root/scripts/wine-run" "$driver" iconic TZyrafkowo Rachmistrzyk >/dev/null 2>&1; }
wait_for iconic || fail "minimise pressed by a screen reader left the window as it was"
probe press 0 "${child[PkX]}" >/dev/null
if wait_for program_ended; then
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "the program ended with status $status, not 0"
else
  fail "close pressed by a screen reader did not end the program"
  kill "$pid" 2>/dev/null || true
fi

echo "accessibility: $failures failed (the tree: build/accessibility-tree.txt)"
[ "$failures" -eq 0 ]
