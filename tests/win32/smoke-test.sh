#!/usr/bin/env bash
# Starts Liczmanek.exe under Wine on a private X display and checks, as a person would see it: one
# window of class TZyrafkowo captioned "Rachmistrzyk", 430 × 561, centred; the skin painted with
# its key-colour parts cut out (the root window shows through); and a click on the close button
# ending the program with exit code 0. Arguments: the program, the e2e driver.
set -u
program=$1
driver=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
use_private_display_for_wine
shots=$work

start_program "$program" || exit 1
read -r left top width height < <("$root/scripts/wine-run" "$driver" window TZyrafkowo Rachmistrzyk 2>/dev/null | tr -d '\r')
[ "${width:-}" = 430 ] && [ "${height:-}" = 561 ] || fail "window of class TZyrafkowo is ${width:-?} x ${height:-?}, not 430 x 561"
[ "${left:-}" = 425 ] && [ "${top:-}" = 231 ] || fail "window at ${left:-?},${top:-?}, not centred at 425,231"

# The screenshot: the root shows through the cut-out corner; the skin shows inside.
import -window root "$work/screen.png"
pixel() { convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:; }
corner=$(pixel $((425 + 1)) $((231 + 1)))
[ "$corner" = "black" ] || [ "$corner" = "srgb(0,0,0)" ] || fail "the cut-out corner shows $corner, not the root window"
key=$(pixel $(at 7))
case "$key" in
  black | "srgb(0,0,0)" | "srgb(221,48,134)") fail "the key 7 shows $key, not the skin" ;;
esac
cp "$work/screen.png" "$root/build/smoke-screen.png"

# The close button: a real click through the X server.
stop_program

echo "smoke test of $(basename "$program"): $failures failed (screenshot: build/smoke-screen.png)"
[ "$failures" -eq 0 ]
