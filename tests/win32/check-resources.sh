#!/usr/bin/env bash
# Lists a Windows program file's resources with the mingw binutils and checks that it carries the
# icon group MAINICON, the version record, the manifest, the window description TZYRAFKOWO and
# the pictures for twice the density apart from it, GRAFIKA2X, each in Polish (language 0x415). Arguments: objdump, the program file.
set -u
objdump=$1
program=$2
# One line a resource: its type, its name (or number) and its language, as the listing nests them.
resources=$("$objdump" -p "$program" | awk '
  /^[0-9a-f]+   Entry: ID: / { type = $4; sub(",", "", type) }
  /^[0-9a-f]+     Entry: ID: / { name = $4; sub(",", "", name) }
  /^[0-9a-f]+     Entry: name: / { name = $0; sub(/.*\]: /, "", name); sub(/,.*/, "", name) }
  /^[0-9a-f]+       Entry: ID: / { language = $4; sub(",", "", language); print type, name, language }')
failures=0
for wanted in "0x00000e MAINICON" "0x000010 0x000001" "0x000018 0x000001" "0x00000a TZYRAFKOWO" \
  "0x00000a GRAFIKA2X"; do
  if ! grep -q -x "$wanted 0x000415" <<<"$resources"; then
    echo "FAIL: $(basename "$program") has no resource '$wanted' in Polish; it has:"
    echo "$resources"
    failures=$((failures + 1))
  fi
done
echo "resources of $(basename "$program"): $failures failed"
[ "$failures" -eq 0 ]
