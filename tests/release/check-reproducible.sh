#!/usr/bin/env bash
# Checks that the release is reproducible: made from this tree and from a copy of it at another
# path, each with builds of its own, the zip, the setup program, the Debian package and the two
# Windows Installer packages are the same bytes.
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
made_here=$("$root/scripts/release" "$work/here") || exit 1
made_there=$("$work/copy/scripts/release" "$work/there") || exit 1
mapfile -t here <<<"$made_here"
mapfile -t there <<<"$made_there"
[ ${#here[@]} -eq 5 ] && [ ${#there[@]} -eq 5 ] || { echo "FAIL: the release is not five files"; exit 1; }
status=0
for index in 0 1 2 3 4; do
  if cmp "${here[$index]}" "${there[$index]}"; then
    echo "release: $(basename "${here[$index]}") is the same from $root and from a copy elsewhere"
  else
    echo "FAIL: $(basename "${here[$index]}") made from a copy of the source at another path differs"
    status=1
  fi
done
exit $status
