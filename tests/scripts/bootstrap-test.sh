#!/usr/bin/env bash
# scripts/bootstrap, which every command runs first, does nothing and says nothing on a machine that
# has everything: 40 runs in a row (its check of the added architectures once failed about one run
# in eight, and then asked to add one again, a password prompt for a user who is not root).
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
for run in $(seq 40); do
  status=0
  output=$("$root/scripts/bootstrap" 2>&1) || status=$?
  if [ "$status" != 0 ] || [ -n "$output" ]; then
    echo "FAIL: run $run of scripts/bootstrap ended with status $status, saying: $output"
    failures=$((failures + 1))
  fi
done
echo "bootstrap: $failures of 40 runs failed"
[ "$failures" -eq 0 ]
