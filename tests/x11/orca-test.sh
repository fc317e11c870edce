#!/usr/bin/env bash
# The X11 program with Orca, the screen reader of Debian 12, its speech written to its debug file
# instead of played: the program started with no assistive technology on is found once Orca has
# turned the status on; ‹1 2 + 3 =› pressed through the accessibility interface is spoken as ‹15›
# once, before the window was ever focused (Orca speaks the notification) and with it focused (Orca
# follows the display then); the error of ‹5 ± ← =› is spoken with the box's message. Arguments: the program, the
# headless shell, the window driver.
set -u
set -f
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/accessibility-session.sh"
in_accessibility_session "$0" "$@"
program=$1
headless=$2
window_driver=$3
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
orca=
# Orca sometimes ignores SIGTERM: it has 2 s, then it is killed. (It is disowned at its start, so
# that the shell does not report the kill; it waits for its end by its pid.)
orca_runs() { kill -0 "$orca" 2>/dev/null; }
orca_ended() { ! orca_runs; }
stop_orca() {
  [ -z "$orca" ] && return
  kill "$orca" 2>/dev/null
  local deadline=$((EPOCHSECONDS + 2))
  while orca_runs && ((EPOCHSECONDS < deadline)); do sleep 0.1; done
  kill -KILL "$orca" 2>/dev/null
  wait_for orca_ended || fail "Orca $orca did not end"
  orca=
}
at_end() {
  stop_orca
  stop_accessibility_bus
}
use_private_display
shots=$work
start_accessibility_bus "$work/runtime" || exit 1
error_message="'-' is not a valid floating point value."

# Orca's own folders, so that it reads and writes nothing of the machine's user; its customisation
# sets no speech server (it writes what it would say to the debug file all the same) and makes the
# debug file line-buffered, else each line shows up a step late.
prefs=$work/orca
log=$work/orca.log
mkdir -p "$prefs" "$work/home" "$work/config" "$work/data" "$work/cache"
cat >"$prefs/orca-customizations.py" <<'EOF'
# The test's Orca: silent, its debug file written line by line.
import orca.debug
import orca.settings

orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
EOF

# Orca declines to start while another Orca of the same user runs on the machine, also another
# test's: it is started once none does, again if it lost that race, within the wait.
other_orcas() { pgrep -u "$(id -u)" -x orca >/dev/null; }
orca_started() {
  seen="another Orca runs on the machine"
  other_orcas && return 1
  HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
    orca -u "$prefs" --debug-file="$log" >"$work/orca.out" 2>&1 &
  orca=$!
  disown "$orca"
  launched() { grep -q 'INFO: About to launch Orca' "$log" 2>/dev/null || ! orca_runs; }
  wait_for launched
  orca_runs && return
  seen="Orca ended at its start: $(tail -n 1 "$work/orca.out")"
  orca=
  return 1
}

# What Orca said after the log's line FROM, up to its line TO (the end when not given).
spoken() {
  # A line: "TIME - SPEECH OUTPUT: 'TEXT'{VOICE}" or "... 'TEXT' VOICE".
  sed -n "$(($1 + 1)),${2:-\$}p" "$log" | sed -n -E "s/^.* - SPEECH OUTPUT: '(.*)'(\{.*| .*|)$/\1/p"
}
log_mark() { wc -l <"$log"; }
said() {
  seen="Orca said: $(spoken "$1" | tr '\n' '|')"
  spoken "$1" | grep -q -F -- "$2"
}

scenario="Orca's start"
start_program "$program" || exit 1
probe apps | cut -f 2 | grep -q -x "$pid" && fail "the program is on the accessibility bus before Orca runs"
wait_seconds=120 wait_for orca_started || {
  fail "Orca did not start"
  exit 1
}
# Orca 43 turns IsEnabled on at its start; ScreenReaderEnabled it leaves as it is (the desktop's
# settings turn that on), so the program loads its plug-in because of IsEnabled.
status_on() { [ "$(accessibility_status_is IsEnabled)" = true ]; }
wait_for status_on || fail "Orca did not turn the accessibility status on"
echo "Orca turned on: IsEnabled $(accessibility_status_is IsEnabled), ScreenReaderEnabled $(accessibility_status_is ScreenReaderEnabled)"
probe --pid "$pid" tree >/dev/null || fail "the program is not on the accessibility bus with Orca running"

# ‹1 2 + 3 =› pressed by the keys' actions; Orca says ‹15› once, in the lines from the mark to the
# next mark, which the next scenario takes.
press_fifteen() {
  probe --pid "$pid" press --until display:0 wyczyść >/dev/null
  mark=$(log_mark)
  probe --pid "$pid" press --until announcement:15 1 2 plus 3 "równa się" >/dev/null ||
    fail "no announcement of 15 after 1 2 + 3 = pressed by their actions"
  wait_for said "$mark" 15 || fail "Orca did not say 15"
}
# Orca speaks in the order of the program's events: once it has spoken what the next presses
# brought, all that it had to say of ‹15› is in the log.
said_fifteen_once() {
  local fifteens
  fifteens=$(spoken "$mark" "$1" | grep -c -w 15)
  [ "$fifteens" = 1 ] || fail "Orca said 15 $fifteens times, not once: $(spoken "$mark" "$1" | tr '\n' '|')"
}

scenario="1 2 + 3 =, the window never focused"
press_fifteen
scenario="the window focused"
next_mark=$(log_mark)
xdotool windowfocus --sync "$window"
wait_for said "$next_mark" Rachmistrzyk || fail "Orca did not say the window's caption when it was focused"
said_fifteen_once "$next_mark"
scenario="1 2 + 3 =, the window focused"
press_fifteen

scenario="5 ± ← ="
box_mark=$(log_mark)
probe --pid "$pid" press --until frame:Liczmanek wyczyść 5 "zmiana znaku" cofnij "równa się" >/dev/null ||
  fail "no error box after 5 ± ← = pressed by their actions"
wait_for said "$box_mark" "$error_message" || fail "Orca did not say the error box's message"
said_fifteen_once "$box_mark"
probe --pid "$pid" press --until gone:Liczmanek OK >/dev/null || fail "OK pressed by its action did not close the error box"
cp "$log" "$root/build/x11-orca-speech.log"
stop_orca
stop_program
echo "x11 with Orca: $failures failed (Orca's log: build/x11-orca-speech.log)"
[ "$failures" -eq 0 ]
