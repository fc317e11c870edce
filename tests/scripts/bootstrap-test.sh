#!/usr/bin/env bash
# scripts/bootstrap, which every command runs first, does nothing and says nothing on a machine that
# has everything, run after run. Its check of the added architectures once failed now and then (a
# race: grep had read the first line and quit while dpkg was still writing the next), and it then
# asked to add one again: a password prompt for a user who is not root. Here the race is also
# opened wide: a dpkg that writes its lines slowly, and adds no architecture.
set -u
source "$(dirname "$0")/check.sh"

# Runs bootstrap RUNS times; each must end with status 0 and say nothing.
says_nothing() {
  local runs=$1 what=$2 run status output
  for run in $(seq "$runs"); do
    status=0
    output=$("$root/scripts/bootstrap" 2>&1) || status=$?
    if [ "$status" != 0 ] || [ -n "$output" ]; then
      fail "run $run of scripts/bootstrap $what ended with status $status, saying: $output"
    fi
  done
}

says_nothing 20 "on this machine"

mkdir "$work/slow"
cat >"$work/slow/dpkg" <<'SCRIPT'
#!/usr/bin/env bash
case "${1:-}" in
  --print-foreign-architectures)
    /usr/bin/dpkg --print-foreign-architectures | while read -r architecture; do
      echo "$architecture"
      sleep 0.2
    done
    ;;
  --add-architecture)
    echo "dpkg: asked to add the architecture $2, which is there" >&2
    exit 1
    ;;
  *) exec /usr/bin/dpkg "$@" ;;
esac
SCRIPT
chmod +x "$work/slow/dpkg"
PATH="$work/slow:$PATH" says_nothing 3 "with a slow dpkg"

finish bootstrap
