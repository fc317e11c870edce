#!/usr/bin/env bash
# The README's run commands, run as a user runs them:
# - scripts/run with no display, twice in a row (as on a new machine, and right after): status 0,
#   a new build/screenshot.png in which the window is, centred and whole, and nothing left running
#   that it started;
# - scripts/run on a display (a private one here): the window comes up, a click on its close button
#   ends it, and scripts/run returns with the program's exit code, 0;
# - scripts/run --release, the 32-bit release, the same two ways (build/release-screenshot.png),
#   saying which way this machine runs it, natively or through qemu-i386;
# - scripts/run --x11, the desktop's own program, the same two ways (build/x11-screenshot.png),
#   making no Wine prefix;
# - scripts/run --web with no display: status 0, a new build/web-screenshot.png with the window in
#   the page, and nothing left running;
# - scripts/run --web on a display: the address given to the browser (here one that records it and
#   fetches the page), the page served until Ctrl-C; where no browser can be opened, a message
#   that says so and gives the address; after Ctrl-C, nothing left in the temporary folder.
set -u
source "$(dirname "$0")/check.sh"
shots=$work
# Waiting, the window's layout; the private display and its stopping.
source "$root/scripts/real-window.sh"
source "$root/scripts/private-display.sh"
trap 'stop_private_display; rm -rf "$work"' EXIT

# Each command under test runs with a mark of this run in its environment, which everything that
# it starts inherits, the servers that leave its session too (a Wine server, a browser's helpers):
# what outlives the command is found by the mark, and nothing else on the machine, another test
# run's browsers and Wine among them, is taken for it. A process that has ended but not been
# waited for (a browser's helper handed to init) has no environment left, and nothing running.
# Each command gets a mark of its own (new_mark), so that none is blamed for another's.
marks=0
new_mark() {
  marks=$((marks + 1))
  mark="RUN_TEST_MARK=$$-$EPOCHSECONDS-$marks"
}
nothing_marked() {
  seen=$(processes_with "$mark")
  [ -z "$seen" ]
}
# What the command left running of what it started, once its processes have had time to end.
leaves_nothing() { wait_for nothing_marked || fail "$1 left running: $seen"; }

# Whether a screenshot shows the window: the skin's picture with its key colour cut out to the
# background given, found in the picture by its painted extent; within it, no more pixels differ
# from the skin than its texts and buttons make (a few per cent; nothing painted there differs in
# nearly all); outside, only the background. Prints where the window is.
skin=$root/resources/skin/okno.bmp
shows_window() {
  local shot=$1 background=$2 expected_box box left top differing outside
  convert "$skin" -fill "$background" -opaque 'rgb(221,48,134)' "$work/expected.png"
  expected_box=$(convert "$work/expected.png" -bordercolor "$background" -border 1 -format '%@' info:)
  box=$(convert "$shot" -bordercolor "$background" -border 1 -format '%@' info:)
  # Both boxes count the added border: it cancels out in the window's place.
  [[ $expected_box =~ ^([0-9]+x[0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  local size=${BASH_REMATCH[1]} x0=${BASH_REMATCH[2]} y0=${BASH_REMATCH[3]}
  if ! [[ $box =~ ^([0-9]+x[0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || [ "${BASH_REMATCH[1]}" != "$size" ]; then
    fail "$shot: the painted part is '$box', not the skin's $size"
    return 1
  fi
  left=$((BASH_REMATCH[2] - x0))
  top=$((BASH_REMATCH[3] - y0))
  convert "$shot" -crop "430x561+$left+$top" +repage "$work/window.png"
  differing=$(compare -metric AE "$work/expected.png" "$work/window.png" null: 2>&1)
  [ "${differing%%.*}" -le 5000 ] 2>/dev/null ||
    fail "$shot: $differing pixels of the window differ from the skin"
  outside=$(convert "$shot" -fill "$background" -draw "rectangle $left,$top $((left + 429)),$((top + 560))" \
    -fill black -opaque "$background" -format '%[max]' info:)
  [ "$outside" = 0 ] || fail "$shot: something else than the window is shown beside it"
  echo "$left $top"
}

# A file that a command must make anew: gone before it runs, checked after.
fresh() { rm -f "$root/build/$1"; }

# scripts/run with the arguments given, without a display: the screenshot SHOT shows the window.
#   without_display RUN SHOT [ARGUMENT]
without_display() {
  local run=$1 shot=$2 command="scripts/run${3:+ $3}" status=0 place
  fresh "$shot"
  new_mark
  env -u DISPLAY "$mark" "$root/scripts/run" "${@:3}" >"$work/out" 2>&1 || status=$?
  [ "$status" = 0 ] || fail "the $run $command without a display ended with status $status: $(cat "$work/out")"
  grep -q "build/$shot" "$work/out" || fail "the $run $command does not say where its screenshot is"
  if [ -f "$root/build/$shot" ]; then
    place=$(shows_window "$root/build/$shot" black) &&
      [ "$place" = "425 231" ] || fail "the window is at '${place:-}' in the $run $command screenshot, not centred at 425 231"
  else
    fail "the $run $command without a display saved no build/$shot"
  fi
  leaves_nothing "the $run $command without a display"
}
echo "== scripts/run without a display, twice"
without_display first screenshot.png
without_display second screenshot.png
echo "== scripts/run --release without a display"
without_display only release-screenshot.png --release
source "$root/scripts/wine.sh"
if [ "$(wine_i386_way)" = native ]; then
  way="run: the 32-bit release runs natively, under Wine's 32-bit side"
else
  way="run: this kernel runs no 32-bit code: the 32-bit release runs under Wine's 32-bit side through qemu-i386"
fi
grep -q -x -F "$way" "$work/out" || fail "scripts/run --release did not say '$way': $(cat "$work/out")"
echo "== scripts/run --x11 without a display, with no Wine prefix made for it"
WINEPREFIX=$work/no-prefix without_display only x11-screenshot.png --x11
[ ! -e "$work/no-prefix" ] || fail "scripts/run --x11 without a display made a Wine prefix"

echo "== scripts/run --web without a display"
fresh web-screenshot.png
status=0
new_mark
env -u DISPLAY "$mark" "$root/scripts/run" --web >"$work/out" 2>&1 || status=$?
[ "$status" = 0 ] || fail "scripts/run --web without a display ended with status $status: $(cat "$work/out")"
grep -q "build/web-screenshot.png" "$work/out" || fail "scripts/run --web does not say where its screenshot is"
if [ -f "$root/build/web-screenshot.png" ]; then
  shows_window "$root/build/web-screenshot.png" 'rgb(217,238,242)' >/dev/null
else
  fail "scripts/run --web without a display saved no build/web-screenshot.png"
fi
leaves_nothing "scripts/run --web without a display"

start_private_display_for_wine "$work" || exit 1

# Whether the process given has ended.
ended() {
  seen="process $1 still runs"
  ! kill -0 "$1" 2>/dev/null
}
# Whether scripts/run --web, the process given, serves until Ctrl-C, or has ended.
serving_or_ended() {
  grep -q "until Ctrl-C" "$work/out" || ended "$1" || {
    seen="scripts/run --web still runs, having said: $(tr '\n' ' ' <"$work/out")"
    return 1
  }
}

# scripts/run with the arguments given, on the private display: the window comes up, a click on its
# close button ends it, and scripts/run returns with the program's exit code, 0.
#   on_display [ARGUMENT]
on_display() {
  local command="scripts/run${1:+ $1}" run status=0
  drive input to 0 0
  "$root/scripts/run" "$@" >"$work/out" 2>&1 &
  run=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Rachmistrzyk$' | head -n 1)
  if [ -n "$window" ]; then
    read_parts
    drive painted 7 || fail "the window of $command was not painted"
    drive input move zamknij click 1
    wait_for ended "$run"
  else
    fail "$command on a display showed no window captioned Rachmistrzyk: $(cat "$work/out")"
  fi
  if kill -0 "$run" 2>/dev/null; then
    fail "$command on a display did not return when its window was closed"
    kill "$run"
  fi
  wait "$run" || status=$?
  [ "$status" = 0 ] || fail "$command on a display ended with status $status, not 0: $(cat "$work/out")"
}
echo "== scripts/run on a display, ended by the close button"
on_display
wine_stop
echo "== scripts/run --release on a display, ended by the close button"
on_display --release
wine_stop
echo "== scripts/run --x11 on a display, ended by the close button"
on_display --x11

# Ctrl-C for a command started in the background: with job control each such command is a process
# group of its own, which takes SIGINT as a terminal's Ctrl-C gives it.
set -m
# Starts scripts/run --web with the browser commands of the folder given first on the PATH, waits
# until it has said all it says before serving, and then stops it with Ctrl-C; it must end.
web_on_display() {
  new_mark
  # Emptied here, not only by the command's own redirection, which may come after the first look
  # at it: the last run's words would be read as this one's.
  : >"$work/out"
  # Its temporary files go to a folder of the test's, which must be empty again at the end.
  local temporary=$work/temporary-$marks
  mkdir "$temporary"
  PATH="$1:$PATH" TMPDIR="$temporary" env "$mark" "$root/scripts/run" --web >"$work/out" 2>&1 &
  local run=$!
  wait_for serving_or_ended "$run"
  url=$(sed -n 's/^run: the web page is served at //p' "$work/out")
  # Nothing beside the page's folder is served: not the web build's files in build/web-cmake.
  if [ -n "$url" ] && node -e 'fetch(process.argv[1]).then((r) => process.exit(r.ok ? 0 : 1))' \
    "${url}..%2Fweb-cmake%2FCMakeCache.txt"; then
    fail "the server gives build/web-cmake/CMakeCache.txt, beside the page's folder"
  fi
  kill -INT -- "-$run" 2>/dev/null
  wait_for ended "$run"
  if kill -0 "$run" 2>/dev/null; then
    fail "scripts/run --web did not end at Ctrl-C"
    kill -- "-$run"
  fi
  wait "$run" 2>/dev/null
  if [ -n "$url" ] && node -e 'fetch(process.argv[1]).then(() => process.exit(0), () => process.exit(1))' "$url"; then
    fail "the page is still served at $url after Ctrl-C"
  fi
  [ -z "$(ls -A "$temporary")" ] || fail "scripts/run --web left in the temporary folder: $(ls -A "$temporary")"
}

echo "== scripts/run --web on a display: a browser that opens the page"
mkdir "$work/browser" "$work/no-browser"
cat >"$work/browser/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$work/opened"
exec node -e 'fetch(process.argv[1]).then((r) => r.text()).then((t) => process.stdout.write(t))' "\$1" >"$work/fetched"
SCRIPT
for opener in xdg-open x-www-browser; do
  printf '#!/bin/sh\necho "%s: no method available for opening $1" >&2\nexit 3\n' "$opener" >"$work/no-browser/$opener"
done
chmod +x "$work/browser/xdg-open" "$work/no-browser/"*
web_on_display "$work/browser"
[ -n "$url" ] || fail "scripts/run --web on a display gave no address: $(cat "$work/out")"
[ "$(cat "$work/opened" 2>/dev/null)" = "$url" ] ||
  fail "the browser was given '$(cat "$work/opened" 2>/dev/null)', not the address $url"
grep -q "<canvas" "$work/fetched" 2>/dev/null || fail "the browser found no page at $url"
grep -q "^run: the browser is open on $url" "$work/out" || fail "scripts/run --web said: $(cat "$work/out")"
leaves_nothing "scripts/run --web on a display"

echo "== scripts/run --web on a display: no browser can be opened"
web_on_display "$work/no-browser"
grep -q "^run: no browser could be opened here (x-www-browser ended with status 3: x-www-browser: no method available" "$work/out" &&
  grep -q "^run: the page is at $url, serving until Ctrl-C" "$work/out" ||
  fail "scripts/run --web with no browser said: $(cat "$work/out")"
leaves_nothing "scripts/run --web on a display, with no browser"
set +m

finish run
