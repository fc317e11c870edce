#!/usr/bin/env bash
# scripts/check-tree in a small tree of its own: the tree as the rules want it passes, and each rule
# broken once, by one file, fails with the complaint that names that file.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# A source file of the tree: its path and the headers it includes, one a line after its opening
# comment, formatted as clang-format leaves them.
source_file() {
  local path=$1
  shift
  mkdir -p "$(dirname "$path")"
  {
    echo "// $path"
    for header in "$@"; do echo "#include $header"; done
  } >"$path"
}
# The tree as the rules want it: a shell that includes the entry, the resources, the seam and the
# raster canvas; an entry header that includes ui/; app's own files that include app/.
base_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts"
  cp "$root/scripts/check-tree" "$root/scripts/arguments.sh" "$work/tree/scripts/"
  cp "$root/.clang-format" "$work/tree/"
  cd "$work/tree" || exit 1
  source_file calc/Keys.h '<string_view>'
  source_file ui/Platform.h '"core/Errors.h"'
  source_file app/Program.h '"ui/Platform.h"'
  source_file app/EmbeddedResources.h '<string>'
  source_file app/Program.cpp '"app/Program.h"' '"app/KeyComponents.h"' '"calc/Keys.h"'
  source_file platform/headless/Main.cpp '"app/EmbeddedResources.h"' '"app/Program.h"' \
    '"platform/headless/Shell.h"' '"platform/raster/Png.h"' '"ui/Platform.h"'
  source_file tests/unit/ShellTest.cpp '"platform/headless/Shell.h"'
  source_file tools/skin/Layout.cpp '"app/KeyComponents.h"'
}

base_tree
bash scripts/check-tree >"$work/out" 2>&1 || fail "the tree as the rules want it fails: $(cat "$work/out")"

# One broken rule: the file that breaks it, its includes, and the complaint that must name it.
while IFS='|' read -r path include complaint; do
  base_tree
  source_file "$path" "$include"
  status=0
  bash scripts/check-tree >"$work/out" 2>&1 || status=$?
  [ "$status" = 1 ] && grep -qF -- "check-tree: $path $complaint" "$work/out" ||
    fail "$path including $include gave status $status, not 1 with '$complaint': $(cat "$work/out")"
done <<'CASES'
calc/Display.h|"ui/Platform.h"|includes "ui/Platform.h": calc may use only calc
ui/Form.h|"app/Program.h"|includes "app/Program.h": ui may use only ui core
platform/x11/Main.cpp|"platform/headless/Shell.h"|includes "platform/headless/Shell.h", a header of another shell
platform/headless/Shell.cpp|"app/KeyComponents.h"|includes "app/KeyComponents.h": a shell includes of app/ only Program.h and EmbeddedResources.h
app/Program.h|"app/KeyComponents.h"|includes "app/KeyComponents.h": the headers that a shell includes of app/ include nothing else of app/
app/EmbeddedResources.h|"app/Zyrafkowo.h"|includes "app/Zyrafkowo.h": the headers that a shell includes of app/ include nothing else of app/
core/Files.cpp|<windows.h>|includes <windows.h>, a Windows header, outside the Windows shell
CASES

# A file that clang-format would change.
base_tree
printf '// calc/Keys.cpp\nint  Key ( ) { return 1; }\n' >calc/Keys.cpp
bash scripts/check-tree >"$work/out" 2>&1 && fail "an unformatted file passes"
grep -qF "calc/Keys.cpp" "$work/out" && grep -qF "not clang-formatted" "$work/out" ||
  fail "an unformatted file is not named: $(cat "$work/out")"

echo "check-tree: $failures failed"
[ "$failures" -eq 0 ]
