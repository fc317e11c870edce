#!/usr/bin/env bash
# Starts Liczmanek.exe under Wine on a private X display and checks, as a person would see it: one
# window of class TZyrafkowo captioned "Rachmistrzyk", 430 × 561, centred; the skin painted with
# its key-colour parts cut out (the root window shows through); and a click on the close button
# ending the program with exit code 0. Arguments: the program, the e2e driver.
set -u
program=$1
driver=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

source "$root/scripts/private-display.sh"
start_private_display "$work"
trap 'stop_private_display; rm -rf "$work"' EXIT

"$root/scripts/wine-run" "$program" >"$work/program.log" 2>&1 &
pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Rachmistrzyk$' >/dev/null; then
  fail "no window captioned Rachmistrzyk appeared"
  exit 1
fi

read -r left top width height < <("$root/scripts/wine-run" "$driver" window TZyrafkowo Rachmistrzyk 2>/dev/null | tr -d '\r')
[ "${width:-}" = 430 ] && [ "${height:-}" = 561 ] || fail "window of class TZyrafkowo is ${width:-?} x ${height:-?}, not 430 x 561"
[ "${left:-}" = 425 ] && [ "${top:-}" = 231 ] || fail "window at ${left:-?},${top:-?}, not centred at 425,231"

# The screenshot: the root shows through the cut-out corner; the skin shows inside.
sleep 0.5
import -window root "$work/screen.png"
pixel() { convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:; }
corner=$(pixel $((425 + 1)) $((231 + 1)))
[ "$corner" = "black" ] || [ "$corner" = "srgb(0,0,0)" ] || fail "the cut-out corner shows $corner, not the root window"
key=$(pixel $((425 + 110)) $((231 + 300)))
case "$key" in
  black | "srgb(0,0,0)" | "srgb(221,48,134)") fail "the key 7 shows $key, not the skin" ;;
esac
cp "$work/screen.png" "$root/build/smoke-screen.png"

# The close button: a real click through the X server.
xdotool mousemove $((425 + 366)) $((231 + 125))
sleep 0.5
xdotool click 1
status=timeout
for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    break
  fi
  sleep 0.1
done
pid=
[ "$status" = 0 ] || fail "closing ended the program with status $status, not 0"

echo "smoke test of $(basename "$program"): $failures failed (screenshot: build/smoke-screen.png)"
[ "$failures" -eq 0 ]
