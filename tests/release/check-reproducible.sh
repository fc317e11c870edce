#!/usr/bin/env bash
# Checks that the release is reproducible: made from this tree and from a copy of it at another
# path, each with builds of its own, the two zips are the same bytes.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
# The source as it stands: the files git tracks or would track, changes included.
(cd "$root" && git ls-files -z --cached --others --exclude-standard) |
  while IFS= read -r -d '' file; do
    [ -e "$root/$file" ] && mkdir -p "$work/copy/$(dirname "$file")" && cp -p "$root/$file" "$work/copy/$file"
  done
here=$("$root/scripts/release" "$work/here") || exit 1
there=$("$work/copy/scripts/release" "$work/there") || exit 1
if cmp "$here" "$there"; then
  echo "release: $(basename "$here") is the same from $root and from a copy elsewhere"
else
  echo "FAIL: the release made from a copy of the source at another path differs"
  exit 1
fi
