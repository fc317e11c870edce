#!/usr/bin/env bash
# A uxtheme.dll planted beside Liczmanek.exe, as a web page might leave one in a Downloads folder,
# is never loaded, while the program still draws its keys' looks with the system's own uxtheme.
# Wine is told to prefer a uxtheme.dll found in the program's folder, as Windows does for a DLL that
# is not a known DLL. Arguments: the program, the e2e driver, the planted DLL.
set -u
program=$1
driver=$2
planted=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/private-display.sh"
source "$root/scripts/real-window.sh"
use_private_display_for_wine
shots=$work

# The Downloads folder: the program with the planted DLL beside it.
mkdir "$work/downloads"
cp "$program" "$work/downloads/Liczmanek.exe"
cp "$planted" "$work/downloads/uxtheme.dll"
export WINEDLLOVERRIDES="uxtheme=n,b"
start_program "$work/downloads/Liczmanek.exe" || exit 1

# The key 9 under the pointer asks for the hot look, which is where uxtheme comes in.
component_shot resting 9
drive input move 9
drive look 9 other "$shots/resting.ppm" "$shots/lit.ppm" || fail "the key under the pointer shows no look"

[ -e "$work/downloads/planted-library-loaded" ] &&
  fail "the uxtheme.dll planted beside the program was loaded"
# Which uxtheme.dll the program has loaded, as Windows tells it. Under qemu-i386 Wine cannot read
# an emulated program's memory (ERROR_NOACCESS), which that needs: there the files that the
# program's process has mapped tell it, Wine's own DLL or the planted one.
process=$(pgrep -f "qemu-i386-static .*$(basename "$work").downloads.Liczmanek\.exe" | head -n 1)
if [ -n "$process" ]; then
  loaded=$(grep -o '/[^ ]*/uxtheme\.dll$' "/proc/$process/maps" 2>/dev/null | sort -u)
  [[ $loaded == /usr/lib/i386-linux-gnu/wine/*/uxtheme.dll ]] ||
    fail "the program's process has mapped '${loaded:-no uxtheme.dll}', not Wine's own uxtheme.dll"
else
  loaded=$("$root/scripts/wine-run" "$driver" module TZyrafkowo Rachmistrzyk uxtheme.dll 2>/dev/null | tr -d '\r')
  case "${loaded,,}" in
    'c:\windows\system32\uxtheme.dll') ;;
    *) fail "the program's uxtheme.dll is '${loaded:-none}', not the system's" ;;
  esac
fi

stop_program
echo "planted library: $failures failed"
[ "$failures" -eq 0 ]
