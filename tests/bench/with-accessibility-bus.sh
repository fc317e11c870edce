#!/usr/bin/env bash
# Runs a command of the benchmark inside a session bus of its own with the accessibility bus beside
# it, assistive technology on or off there (on as Orca turns it on: IsEnabled); ends with the
# command's status.
# Arguments: on or off, the accessibility bus's runtime folder, the command and its arguments.
set -u
source "$(dirname "$0")/../../scripts/accessibility-session.sh"
case "${1:-}" in
  on | off) ;;
  *)
    echo "with-accessibility-bus: on or off, not '${1:-}'" >&2
    exit 2
    ;;
esac
[ $# -ge 3 ] || {
  echo "with-accessibility-bus: no command" >&2
  exit 2
}
in_accessibility_session "$0" "$@"
reader=$1 folder=$2
shift 2
start_accessibility_bus "$folder" || exit 1
status=0
if [ "$reader" = on ]; then accessibility_status IsEnabled true || status=1; fi
if [ "$status" = 0 ]; then "$@" || status=$?; fi
stop_accessibility_bus
exit "$status"
