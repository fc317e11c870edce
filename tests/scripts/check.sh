# Sourced by the tests of the README's commands: `root`, a work folder removed at the end, and
# failures counted and said.
#   fail MESSAGE   says "FAIL: MESSAGE" and counts it
#   finish NAME    says how many checks failed; its status is 0 only when none did
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}
finish() {
  echo "$1: $failures failed"
  [ "$failures" -eq 0 ]
}
