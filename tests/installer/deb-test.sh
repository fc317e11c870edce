#!/usr/bin/env bash
# The Debian package of the Linux desktop's program: its files and their owner, its control
# fields and the libraries that it and its plug-in for screen readers depend on; desktop-file-validate, appstreamcli and lintian report
# no error and no warning (lintian's info tags are printed); installed into a scratch root with
# dpkg -x, the program from there calculates the keystroke tables on a private display, in a window
# of the class that the desktop entry names, and ends with exit code 0.
# Arguments: the package, the version.
set -u
set -f
package=$1
version=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
shots=$work
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
trap 'stop_private_display; rm -rf "$work"' EXIT

scenario=files
expected="./
./usr/
./usr/bin/
./usr/bin/rachmistrzyk
./usr/lib/
./usr/lib/rachmistrzyk/
./usr/lib/rachmistrzyk/rachmistrzyk-accessibility.so
./usr/share/
./usr/share/applications/
./usr/share/applications/rachmistrzyk.desktop
./usr/share/doc/
./usr/share/doc/rachmistrzyk/
./usr/share/doc/rachmistrzyk/changelog.gz
./usr/share/doc/rachmistrzyk/copyright
./usr/share/icons/
./usr/share/icons/hicolor/
./usr/share/icons/hicolor/192x192/
./usr/share/icons/hicolor/192x192/apps/
./usr/share/icons/hicolor/192x192/apps/rachmistrzyk.png
./usr/share/icons/hicolor/48x48/
./usr/share/icons/hicolor/48x48/apps/
./usr/share/icons/hicolor/48x48/apps/rachmistrzyk.png
./usr/share/icons/hicolor/512x512/
./usr/share/icons/hicolor/512x512/apps/
./usr/share/icons/hicolor/512x512/apps/rachmistrzyk.png
./usr/share/man/
./usr/share/man/man1/
./usr/share/man/man1/rachmistrzyk.1.gz
./usr/share/metainfo/
./usr/share/metainfo/pl.zyrafkowo.rachmistrzyk.metainfo.xml"
listed=$(dpkg-deb -c "$package" | awk '{ print $6 }' | LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "the package holds another list: $(diff <(echo "$expected") <(echo "$listed") | grep '^[<>]')"
owners=$(dpkg-deb -c "$package" | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "the package's files belong to $owners, not root/root"
[ "$(basename "$package")" = "rachmistrzyk_${version}_amd64.deb" ] || fail "the package is named $(basename "$package")"

scenario=control
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package) $(field Version) $(field Architecture)" = "rachmistrzyk $version amd64" ] ||
  fail "the package is $(field Package) $(field Version) $(field Architecture)"
for library in libc6 libstdc++6 libx11-6 libxext6 libfreetype6 zlib1g fonts-dejavu-core xdg-utils \
  libatk1.0-0 libatk-bridge2.0-0 libglib2.0-0; do
  [[ ", $(field Depends) " == *", $library"[\ \(,]* ]] || fail "the package does not depend on $library: $(field Depends)"
done

scenario=validators
dpkg -x "$package" "$work/root"
said=$(desktop-file-validate "$work/root/usr/share/applications/rachmistrzyk.desktop" 2>&1) ||
  fail "desktop-file-validate failed"
[ -z "$said" ] || fail "desktop-file-validate said: $said"
said=$(appstreamcli validate --no-net --pedantic \
  "$work/root/usr/share/metainfo/pl.zyrafkowo.rachmistrzyk.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate failed: $said"
grep -qE '^[EW]:' <<<"$said" && fail "appstreamcli validate said: $said"
said=$(lintian --info --display-info "$package" 2>/dev/null)
grep -E '^[EW]:' <<<"$said" && fail "lintian reports errors or warnings"
info=$(grep -E '^I:' <<<"$said" | awk '{ print $3 }' | sort -u | tr '\n' ' ')
echo "lintian's info tags: ${info:-none}"

scenario="installed"
start_private_display "$work" || exit 1
start_program "$work/root/usr/bin/rachmistrzyk" || exit 1
# The taskbar finds the desktop entry, and its icon, by the window's class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/rachmistrzyk.desktop")
[ "$(xprop -id "$window" WM_CLASS)" = "WM_CLASS(STRING) = \"$entry_class\", \"$entry_class\"" ] ||
  fail "the window's class, $(xprop -id "$window" WM_CLASS), is not the desktop entry's ($entry_class)"
check_keystroke_table
stop_program

echo "deb package: $failures failed"
[ "$failures" -eq 0 ]
