#!/usr/bin/env bash
# scripts/soak, shortened to 30 events of a fixed seed: it runs the real window through them and its
# keystroke table after, ends with status 0, and reports what the program's own process holds:
# its resident memory as Linux sees it is the working set that Windows reports (not the few MB of
# the script that started it); and with --x11 on the X11 window, where the X server's counts of what
# the program holds come with its own.
set -u
source "$(dirname "$0")/check.sh"

status=0
"$root/scripts/soak" 30 2026 >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" = 0 ] || fail "scripts/soak 30 2026 ended with status $status"
grep -qx "soak: 30 events, seed 2026" "$work/out" || fail "scripts/soak does not name its events and seed"
# The last figure of a row of the table: what the program holds at the end.
at_end() { sed -n "s/^$1  *[0-9?]*  *\([0-9?]*\)$/\1/p" "$work/out"; }
working_set=$(at_end 'working set (KB)')
resident=$(at_end 'resident (KB, Linux)')
if ! [[ $working_set =~ ^[0-9]+$ && $resident =~ ^[0-9]+$ ]]; then
  fail "no working set and resident size at the end ('$working_set', '$resident')"
elif [ $((resident * 10)) -lt $((working_set * 9)) ] || [ $((resident * 10)) -gt $((working_set * 11)) ]; then
  fail "the resident size, $resident KB, is not the program's working set, $working_set KB"
fi
[[ $(at_end 'open files (Linux)') =~ ^[0-9]+$ ]] || fail "no count of the program's open files"

# The same on the X11 window: what the X server holds for it, one window among them.
status=0
"$root/scripts/soak" --x11 30 2026 >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" = 0 ] || fail "scripts/soak --x11 30 2026 ended with status $status"
[ "$(at_end 'windows (X server)')" = 1 ] || fail "the X server holds '$(at_end 'windows (X server)')' windows of the program, not 1"
for row in 'GCs (X server)' 'bytes held (X server)' 'resident (KB, Linux)'; do
  [[ $(at_end "$row") =~ ^[0-9]+$ ]] || fail "no figure for '$row' at the end"
done

finish soak
