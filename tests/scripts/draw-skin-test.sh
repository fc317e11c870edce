#!/usr/bin/env bash
# scripts/draw-skin (and with it scripts/update-window-figures) draws exactly the committed skin and
# writes exactly the committed figures: run on this tree, it changes nothing in resources/, and it
# writes its previews.
set -u
source "$(dirname "$0")/check.sh"

# The state of resources/ before, as git sees it, files not yet committed included.
state() { git -C "$root" status --porcelain --untracked-files=all -- resources; git -C "$root" diff -- resources; }
state >"$work/before"
rm -rf "$root/build/skin-preview"
status=0
"$root/scripts/draw-skin" >"$work/out" 2>&1 || status=$?
cat "$work/out"
[ "$status" = 0 ] || fail "scripts/draw-skin ended with status $status"
state >"$work/after"
cmp -s "$work/before" "$work/after" || fail "scripts/draw-skin changed resources/: $(diff "$work/before" "$work/after")"
for preview in window.png window-shape.png buttons.png icon.png wizard.png; do
  [ -s "$root/build/skin-preview/$preview" ] || fail "no preview build/skin-preview/$preview"
done

finish draw-skin
