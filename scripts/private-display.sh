# Sourced by the scripts that run the program in a real window: a private X display, for Wine's
# callers with a Wine server of its own, and their stopping, each by its process id or its prefix.
#   start_private_display WORK [SIZE]  starts Xvfb (which picks a free display and tells it
#                               through WORK/display) with a screen of SIZE, WIDTHxHEIGHT
#                               (1280x1024 when not given), and exports DISPLAY
#   start_private_display_for_wine WORK [SIZE]  the same for Windows programs: the Wine prefix made
#                               where it is missing, and an earlier Wine server stopped
#   stop_private_display        stops the program started as `pid`, the Wine server where the
#                               display was Wine's, and Xvfb
#   use_private_display [SIZE]  for a script that runs on the display to its end: a scratch folder,
#                               `work`, and the display started there; at exit the caller's
#                               `at_end` runs (where it defines one), the display stops and the
#                               folder goes
#   use_private_display_for_wine [SIZE]  the same with the display for Windows programs
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

# All may run under `set -e`; a display that does not come up is said, not silently passed over.
start_private_display() {
  local work=$1 size=${2:-1280x1024}
  # -noreset: the server keeps its state, the pointer's place included, while no client is
  # connected; otherwise a pointer moved before the program starts is back in the middle.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  wine_display=false
  # A loaded two-core machine may take seconds to start the server.
  local deadline=$((EPOCHSECONDS + 30))
  until [ -s "$work/display" ]; do
    if ! kill -0 "$xvfb" 2>/dev/null; then
      echo "private-display: Xvfb ended without starting" >&2
      return 1
    elif ((EPOCHSECONDS >= deadline)); then
      echo "private-display: Xvfb did not start within 30 s" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(cat "$work/display")"
  until xdpyinfo >/dev/null 2>&1; do
    if ((EPOCHSECONDS >= deadline)); then
      echo "private-display: the display $DISPLAY does not answer within 30 s" >&2
      return 1
    fi
    sleep 0.1
  done
}

# The prefix, made where it is missing; a Wine server left by an earlier program may have started
# its desktop without this display: the program gets a server of its own.
prepare_wine() {
  wine_prefix >/dev/null
  wine_stop
}

start_private_display_for_wine() {
  prepare_wine
  start_private_display "$@" || return
  wine_display=true
}

stop_private_display() {
  if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ "${wine_display:-}" = true ]; then wine_stop; fi
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
}

use_private_display() {
  work=$(mktemp -d)
  trap 'if declare -F at_end >/dev/null; then at_end; fi; stop_private_display; rm -rf "$work"' EXIT
  start_private_display "$work" "$@" || exit 1
}

use_private_display_for_wine() {
  prepare_wine
  use_private_display "$@"
  wine_display=true
}
