#!/usr/bin/env bash
# scripts/bench --brief: every part of the benchmark command runs, each measurement only briefly,
# and ends with its tables; the figures are not judged here (benchmarks judge no times).
set -u
source "$(dirname "$0")/check.sh"

status=0
"$root/scripts/bench" --brief >"$work/out" 2>&1 || status=$?
sed -n '/^== [a-z]/,$p' "$work/out" | grep -v '^\[' | tail -n 60
[ "$status" = 0 ] || fail "scripts/bench --brief ended with status $status"
for table in "== reading long texts" "== decoding a skin-sized item" "== page weight" \
  "== from navigation to the first painted calculator" "== a key click to the repainted display" \
  "== one operation of the extended arithmetic" "== start-up, from process start" \
  "== start-up and peak working set at 192 dpi" \
  "== size of the release Liczmanek.exe" "== a hover change after the first" \
  "== the X11 program: start-up"; do
  grep -q "^$table" "$work/out" || fail "scripts/bench --brief printed no table '$table'"
done

finish bench
