#!/usr/bin/env bash
# Installs the setup program (the 64-bit build's, or the release's under Wine's 32-bit side)
# silently under Wine, in a copy of the project's prefix, and checks what it leaves: the program
# and read-me, both shortcuts, the uninstall entry; starts the installed program and closes it by
# its close button; installs and uninstalls once each with the program running (which must fail
# and change nothing) and installs once more over the installed copy; uninstalls with the entry's
# quiet uninstall string, with and without a file of the user's in the program's folder.
# Arguments: the setup program, the installer probe, the Liczmanek.exe and CZYTAJ.TXT it carries,
# the version and the maker.
set -u
setup=$1
probe_program=$2
program=$3
readme=$4
version=$5
maker=$6
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
shots=$work

source "$root/tests/installer/prefix-copy.sh"
use_prefix_copy "$root/build/installer-prefix"

local_app_data=$(probe folder local-app-data)
start_menu=$(probe folder programs)
desktop=$(probe folder desktop)
folder_win="$local_app_data\\Programs\\Rachmistrzyk"
folder=$(unix_path "$folder_win")
start_link=$(unix_path "$start_menu\\Rachmistrzyk.lnk")
desktop_link=$(unix_path "$desktop\\Rachmistrzyk.lnk")
if [ -z "$local_app_data" ] || [ -z "$folder" ] || [ -z "$start_link" ] || [ -z "$desktop_link" ]; then
  fail "the user's folders are unknown"
  exit 1
fi
# What the user's part of the prefix holds, but for temporary files, and the names of the user's
# registry keys under Software, but for Wine's own: the same after uninstalling.
profile_listing() {
  (cd "$copy/drive_c/users" && find . -path '*/Temp' -prune -o -print | sort)
  wine reg export 'HKCU\Software' 'C:\user-keys.reg' /y >/dev/null 2>&1
  iconv -f UTF-16 -t UTF-8 "$copy/drive_c/user-keys.reg" | tr -d '\r' | grep '^\[' |
    grep -v -F '[HKEY_CURRENT_USER\Software\Wine\' | sort
  rm -f "$copy/drive_c/user-keys.reg"
}
profile_before=$(profile_listing)

install() {
  wine "$setup" /S >/dev/null 2>&1
}

# What the entry must hold, value by value, for the files installed now.
expected_entry() {
  local bytes
  bytes=$(($(stat -c %s "$folder/Liczmanek.exe") + $(stat -c %s "$folder/CZYTAJ.TXT") +
    $(stat -c %s "$folder/Odinstaluj.exe")))
  cat <<ENTRY
DisplayIcon REG_SZ $folder_win\\Liczmanek.exe,0
DisplayName REG_SZ Rachmistrzyk
DisplayVersion REG_SZ $version
EstimatedSize REG_DWORD $(((bytes + 1023) / 1024))
InstallLocation REG_SZ $folder_win
NoModify REG_DWORD 1
NoRepair REG_DWORD 1
Publisher REG_SZ $maker
QuietUninstallString REG_SZ "$folder_win\\Odinstaluj.exe" /S
UninstallString REG_SZ "$folder_win\\Odinstaluj.exe"
ENTRY
}

# Everything an installation leaves: files, shortcuts, the entry and how many entries there are.
check_installed() {
  local listing link shortcut entry count
  listing=$(cd "$folder" 2>/dev/null && ls | tr '\n' ' ')
  [ "$listing" = "CZYTAJ.TXT Liczmanek.exe Odinstaluj.exe " ] ||
    fail "the program's folder holds '$listing', not the program, the read-me and the uninstaller"
  cmp -s "$folder/Liczmanek.exe" "$program" || fail "the installed Liczmanek.exe is not the build's"
  cmp -s "$folder/CZYTAJ.TXT" "$readme" || fail "the installed CZYTAJ.TXT is not the release's"
  for link in "$start_link" "$desktop_link"; do
    shortcut=$(probe shortcut "$link" | tr '\n' '|')
    [ "$shortcut" = "$folder_win\\Liczmanek.exe|$folder_win\\Liczmanek.exe,0|" ] ||
      fail "the shortcut $link reads '$shortcut', not the program with its icon"
  done
  entry=$(probe entry Rachmistrzyk)
  [ "$entry" = "$(expected_entry)" ] || fail "the uninstall entry holds:
$entry
instead of:
$(expected_entry)"
  count=$(probe count Rachmistrzyk)
  [ "$count" = 1 ] || fail "$count entries named Rachmistrzyk in the list of programs, not one"
}

# Nothing of an installation is left; a file of the user's keeps the folder.
check_uninstalled() {
  local user_file=${1:-}
  if [ -n "$user_file" ]; then
    local listing
    listing=$(cd "$folder" 2>/dev/null && ls | tr '\n' '|')
    [ "$listing" = "$user_file|" ] || fail "the program's folder holds '$listing', not only '$user_file'"
  else
    [ ! -e "$folder" ] || fail "the program's folder is still there: $(ls "$folder" | tr '\n' ' ')"
  fi
  [ ! -e "$start_link" ] || fail "the Start-menu shortcut is still there"
  [ ! -e "$desktop_link" ] || fail "the desktop shortcut is still there"
  probe entry Rachmistrzyk >/dev/null && fail "the uninstall entry is still there"
  local count
  count=$(probe count Rachmistrzyk)
  [ "$count" = 0 ] || fail "$count entries named Rachmistrzyk are left in the list of programs"
}

# Runs the entry's quiet uninstall string as written; the uninstaller copies itself to the
# temporary folder and returns at once, so this waits until every Wine process of the copy's
# prefix has ended, as long as any wait of the tests at most.
uninstall() {
  probe run-value Rachmistrzyk QuietUninstallString
  local status=$?
  timeout "$wait_seconds" /usr/lib/wine/wineserver -w ||
    fail "Wine's processes still ran $wait_seconds s after the uninstaller had started: $(processes_with "WINEPREFIX=$copy")"
  return $status
}

scenario="setup program's version record"
record=$(probe version "$setup")
[ "$record" = "CompanyName $maker
FileDescription Instalator programu Rachmistrzyk
FileVersion $version
LegalCopyright $maker
ProductName Rachmistrzyk
ProductVersion $version" ] || fail "the version record reads: $record"

scenario="silent install"
install || fail "the setup program ended with status $?"
check_installed

scenario="the installed program"
start_program "$folder/Liczmanek.exe" || exit 1

scenario="silent install while the program runs"
# Marks that an installation would undo: a changed read-me, no desktop shortcut, an older version.
echo "marker" >>"$folder/CZYTAJ.TXT"
rm "$desktop_link"
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rachmistrzyk' \
  /v DisplayVersion /d 0.9 /f >/dev/null 2>&1
state() { (cd "$folder" && md5sum -- *) && ls "$start_link" && probe entry Rachmistrzyk; }
before=$(state)
install
status=$?
[ "$status" = 2 ] || fail "the setup program ended with status $status, not 2"
[ "$(state)" = "$before" ] || fail "the setup program changed the installation: $(state)"
[ ! -e "$desktop_link" ] || fail "the setup program made the desktop shortcut"

scenario="silent uninstall while the program runs"
# Run in place (_?=), the uninstaller gives its own exit code, not that of a copy of itself.
wine "$folder/Odinstaluj.exe" /S "_?=$folder_win" >/dev/null 2>&1
status=$?
[ "$status" = 2 ] || fail "the uninstaller ended with status $status, not 2"
[ "$(state)" = "$before" ] || fail "the uninstaller changed the installation: $(state)"

scenario="the installed program's close button"
stop_program

scenario="second silent install"
install || fail "the setup program ended with status $?"
check_installed

scenario="quiet uninstall with a file of the user's"
echo "moje" >"$folder/moje notatki.txt"
uninstall || fail "the uninstaller ended with status $?"
check_uninstalled "moje notatki.txt"

scenario="quiet uninstall"
rm "$folder/moje notatki.txt"
install || fail "the setup program ended with status $?"
uninstall || fail "the uninstaller ended with status $?"
check_uninstalled
profile_after=$(profile_listing)
[ "$profile_after" = "$profile_before" ] || fail "the user's folders or keys differ from before the first installation:
$(diff <(echo "$profile_before") <(echo "$profile_after"))"

echo "installer test of $(basename "$setup"): $failures failed"
[ "$failures" -eq 0 ]
