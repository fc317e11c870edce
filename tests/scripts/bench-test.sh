#!/usr/bin/env bash
# scripts/bench --brief: every part of the benchmark command runs, each measurement only briefly,
# and ends with its tables, the release's start-up beside the 64-bit build's; the figures are not
# judged here (benchmarks judge no times).
set -u
source "$(dirname "$0")/check.sh"

status=0
"$root/scripts/bench" --brief >"$work/out" 2>&1 || status=$?
sed -n '/^== [a-z]/,$p' "$work/out" | grep -v '^\[' | tail -n 60
[ "$status" = 0 ] || fail "scripts/bench --brief ended with status $status"
for table in "== reading long texts" "== decoding a skin-sized item" "== page weight" \
  "== from navigation to the first painted calculator" "== the longest task while the page starts" \
  "== a key click to the repainted display" "== a tap on the first frame while the program starts" \
  "== each engine's times from navigation" "== Lighthouse's performance figures" \
  "== one operation of the extended arithmetic" "== start-up, from process start" \
  "== start-up and peak working set at 192 dpi" \
  "== size of the release Liczmanek.exe" "== a hover change after the first" \
  "== the X11 program: start-up" "== sharpness against the skin drawn at each scale"; do
  grep -q "^$table" "$work/out" || fail "scripts/bench --brief printed no table '$table'"
done

# Both start-up tables give the 64-bit build's rows and then the release's, each against its own
# floor, and the command says which way the release's 32-bit code ran, the way this machine takes.
way=$(source "$root/scripts/wine.sh" && wine_i386_way)
said=unknown
case "$way" in
  native) said="natively," ;;
  emulated) said="emulated by qemu-i386," ;;
  *) fail "wine_i386_way printed '$way'" ;;
esac
grep -q "^== the release ran $said" "$work/out" ||
  fail "scripts/bench --brief did not say that the release ran $way"
number='[0-9]+\.[0-9]+'
for table in "== start-up, from process start" "== start-up and peak working set at 192 dpi"; do
  sed -n "/^$table/,/^\$/p" "$work/out" >"$work/table"
  for build in "the 64-bit build (x86-64)" "the release (i686)"; do
    sed -n "/^$build/,/^Liczmanek.exe/p" "$work/table" | tail -n +2 >"$work/$build"
    grep -Eq "^floor: an empty window +$number +1\.00 +$number +\+0\.00$" "$work/$build" ||
      fail "the table '$table' has no floor of its own for $build"
    grep -Eq "^Liczmanek.exe +$number +$number +$number +[-+]$number$" "$work/$build" ||
      fail "the table '$table' has no row of Liczmanek.exe for $build"
  done
  # Two builds' medians, to a tenth of a millisecond and ten kilobytes, never all agree.
  ! cmp -s "$work/the 64-bit build (x86-64)" "$work/the release (i686)" ||
    fail "the table '$table' gives the 64-bit build's rows as the release's"
done
# The web page's marks in each engine, side by side: a column per engine, a time in each cell, and
# how many runs of each the early frame painted.
sed -n "/^== each engine's times from navigation/,/^\$/p" "$work/out" >"$work/engines"
grep -Eq '^ +chromium +firefox +webkit$' "$work/engines" ||
  fail "the engines' table has no column for each engine"
for row in 'first painted calculator' 'the program ready' "the program's own paint"; do
  grep -Eq "^$row +($number ms +){2}$number ms$" "$work/engines" ||
    fail "the engines' table has no times of '$row' for each engine"
done
grep -Eq '^  painted by the early frame +([0-9]+/2 +){2}[0-9]+/2$' "$work/engines" ||
  fail "the engines' table does not say how often the early frame painted in each engine"
# Lighthouse scores the page with each preset: a score and the five figures, times in ms.
sed -n "/^== Lighthouse's performance figures/,/^\$/p" "$work/out" >"$work/lighthouse"
grep -Eq '^preset +score +FCP +LCP +TBT +CLS +Speed Index *$' "$work/lighthouse" ||
  fail "the Lighthouse table has no heading of its figures"
for preset in mobile desktop; do
  grep -Eq "^$preset +[0-9]+ +([0-9]+ ms +){3}[0-9]\.[0-9]{3} +[0-9]+ ms *\$" "$work/lighthouse" ||
    fail "the Lighthouse table has no figures of the $preset preset"
done
# The X11 program beside the bare window and xcalc: each one's start-up and peak, and their ratios
# to the floor's and to xcalc's, which are 1 on their own rows; two runs of each, alternating; with
# no session bus, with the accessibility bus and no screen reader, and with one on.
conditions=("with no session bus" "with the accessibility bus, no screen reader on"
  "with a screen reader on (IsEnabled, as Orca turns it on)")
files=(x11-startup.txt x11-startup-bus.txt x11-startup-reader.txt)
for index in 0 1 2; do
  awk -v n=$((index + 1)) '/^== the X11 program: start-up/ { k++ } k == n { print } k == n && /^\(/ { exit }' \
    "$work/out" >"$work/x11"
  grep -qF "against xcalc, ${conditions[index]}: medians" "$work/x11" ||
    fail "the X11 table $((index + 1)) is not the one ${conditions[index]}"
  grep -Eq '^program +start-up ms +x floor +x xcalc +peak MB +x floor +x xcalc$' "$work/x11" ||
    fail "the X11 table ${conditions[index]} has no heading of its columns"
  for row in "floor: a bare Xlib window +$number +1\.00 +$number +$number +1\.00 +$number" \
    "rachmistrzyk +($number +){5}$number" "xcalc +$number +$number +1\.00 +$number +$number +1\.00"; do
    grep -Eq "^$row\$" "$work/x11" || fail "the X11 table ${conditions[index]} has no row '$row'"
  done
  [ "$(cut -d' ' -f1 "$root/build/bench/${files[index]}" | tr '\n' ' ')" = "0 1 2 0 1 2 " ] ||
    fail "build/bench/${files[index]} has not two alternating runs of the floor, ours and xcalc"
done
# The command names the files it times: the release's are the 32-bit build's.
for program in '0: "build/win64/tests/bench/floor-window.exe"' \
  '2: "build/win64/platform/win32/Liczmanek.exe"' '3: "build/win32/tests/bench/floor-window.exe"' \
  '5: "build/win32/platform/win32/Liczmanek.exe"'; do
  grep -qxF "   $program" "$work/out" || fail "scripts/bench --brief did not time $program"
done
# Each run alternates the six programs, the 64-bit build's three and the release's, two rounds.
for runs in startup.txt startup-192.txt; do
  [ "$(cut -d' ' -f1 "$root/build/bench/$runs" | sort | uniq -c | tr -s ' ')" = \
    "$(printf ' 2 %s\n' 0 1 2 3 4 5)" ] || fail "build/bench/$runs has not two runs of each program"
done

finish bench
