#!/usr/bin/env bash
# The first frame's recorder refuses what it cannot use before it starts a browser: wrong
# arguments with status 2 and the usage, a template without its two marks or a script that would
# end its own tag in the page with status 1 and a message; and it writes nothing then. (The build
# runs it on the real page, which the web page's test then checks.)
#   record-first-frame-test.sh RECORDER
set -u
recorder=$1
source "$(dirname "$0")/../scripts/check.sh"
# Runs the recorder; passes when it ends with the status and says the text on standard error.
expect() {
  local status=$1 text=$2
  shift 2
  node "$recorder" "$@" 2>"$work/said"
  local got=$?
  [ "$got" = "$status" ] || fail "'$*' ended with $got, not $status"
  grep -qF "$text" "$work/said" || fail "'$*' said '$(cat "$work/said")', not '$text'"
}

mkdir "$work/page"
marked="<head><!-- the program's first frame --></head><body><script src=\"page.js\"></script></body>"
echo "$marked" >"$work/template.html"
echo "'use strict';" >"$work/page.js"
expect 2 "usage: node record-first-frame.mjs TEMPLATE PAGE_SCRIPT PAGE_FOLDER NODE_MODULES"
expect 2 "usage:" "$work/template.html" "$work/page.js" "$work/page"
expect 2 "usage:" "$work/template.html" "$work/page.js" "$work/page" modules extra
echo "<head></head><body><script src=\"page.js\"></script></body>" >"$work/unmarked.html"
expect 1 "does not mark the first frame's place once" "$work/unmarked.html" "$work/page.js" "$work/page" modules
echo "$marked$marked" >"$work/twice.html"
expect 1 "does not mark the first frame's place once" "$work/twice.html" "$work/page.js" "$work/page" modules
echo "<head><!-- the program's first frame --></head>" >"$work/no-script.html"
expect 1 "does not mark the page's script once" "$work/no-script.html" "$work/page.js" "$work/page" modules
echo "const end = '</script>';" >"$work/ending.js"
expect 1 "cannot stand in a page" "$work/template.html" "$work/ending.js" "$work/page" modules
[ -z "$(ls -A "$work/page")" ] || fail "a refused recording wrote $(ls "$work/page")"

finish record-first-frame
