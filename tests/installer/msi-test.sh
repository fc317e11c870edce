#!/usr/bin/env bash
# Installs the Windows Installer package silently under Wine, in a copy of the project's prefix, and
# checks what it leaves: the files in Program Files, the Start-menu shortcut, the uninstall entry
# read from the prefix's own registry file; runs the installed program; refuses the other
# architecture's package beside it; upgrades to a package of a higher version, refuses the older
# one over it; uninstalls leaving nothing; and installs and uninstalls it beside the per-user setup
# program.
# Arguments: the package, installer/make-msi, the installer probe, the Liczmanek.exe, CZYTAJ.TXT
# and icon it carries, the version, the maker, the architecture (x86 or x64) and the setup program.
#
# What Wine cannot show and only Windows would: Windows Installer's validation (ICE), which no tool
# here runs, so the tables that matter are read back by the package's own tests; the elevation that
# a per-machine package asks for (Wine's user is an administrator); the all-users Start menu, since
# Wine puts an all-users shortcut in the user's; and the stricter rule that a product code, once
# installed, is installed again only from the same package, which Wine does not enforce.
set -u
msi=$1
make_msi=$2
probe_program=$3
program=$4
readme=$5
program_icon=$6
version=$7
maker=$8
arch=$9
setup=${10}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
shots=$work
started=$EPOCHSECONDS

source "$root/tests/installer/prefix-copy.sh"
use_prefix_copy "$root/build/msi-prefix-$arch"

# A 32-bit package installs into the 32-bit Program Files and registers in the 32-bit view of the
# machine's registry; the other architecture's package goes into the other Program Files.
case "$arch" in
  x64)
    folder_win='C:\Program Files\Rachmistrzyk'
    other_arch=x86 other_folder_win='C:\Program Files (x86)\Rachmistrzyk'
    uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
    ;;
  x86)
    folder_win='C:\Program Files (x86)\Rachmistrzyk'
    other_arch=x64 other_folder_win='C:\Program Files\Rachmistrzyk'
    uninstall_key='Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
    ;;
  *)
    echo "msi test: the architecture is x86 or x64, not '$arch'" >&2
    exit 1
    ;;
esac
folder=$(unix_path "$folder_win")
user_link=$(unix_path "$(probe folder programs)\\Rachmistrzyk.lnk")
common_link=$(unix_path "$(probe folder common-programs)\\Rachmistrzyk.lnk")
if [ -z "$folder" ] || [ "$user_link" = /Rachmistrzyk.lnk ] || [ "$common_link" = /Rachmistrzyk.lnk ]; then
  fail "the prefix's folders are unknown"
  exit 1
fi

# The registry as the Wine server last saved it: read after the server has stopped.
registry() { python3 "$here/wine-registry.py" "$copy/system.reg" "$@"; }
# The uninstall entries named Rachmistrzyk in the machine's list of programs, one product code
# each; both views of the registry are searched, so that an entry in the wrong one counts too.
entries() {
  local key code
  wine_stop
  for key in 'Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    'Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'; do
    while read -r code; do
      registry values "$key\\$code" | grep -qxF 'DisplayName REG_SZ Rachmistrzyk' && echo "$key\\$code"
    done < <(registry subkeys "$key")
  done
}

# Everything of the prefix that an installation could leave behind: its files but for temporary
# ones, and the names of its registry keys under Software, but for Wine's own.
prefix_state() {
  wine_stop
  (cd "$copy/drive_c" && find . -path '*/Temp' -prune -o -print | sort)
  local file
  for file in system.reg user.reg; do
    python3 "$here/wine-registry.py" "$copy/$file" keys 'Software\' | grep -v '^Software\\Wine\\' |
      sed "s/^/$file: /"
  done
}

# msiexec's exit code: Wine gives only its low byte (1603, the failure of an installation, is 67).
msiexec() {
  wine msiexec "$@" /qn >/dev/null 2>&1
}

# The Start-menu shortcut's description.
description="Dodawaj, odejmuj, mnóż i dziel z żyrafą"

# What the entry must hold for the version given, value by value.
expected_entry() {
  cat <<ENTRY
DisplayName REG_SZ Rachmistrzyk
DisplayVersion REG_SZ $1
Language REG_DWORD 1045
NoModify REG_DWORD 1
NoRepair REG_DWORD 1
Publisher REG_SZ $maker
ENTRY
}

# Windows Installer's key of a product under Classes\Installer: the product code packed, each of
# its first three groups reversed and the pairs of the last two swapped.
packed_code() {
  local hex=${1//[\{\}-]/}
  echo "$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")$(sed 's/\(.\)\(.\)/\2\1/g' <<<"${hex:16}")"
}

# An installation of the version given, with the read-me given: its files, one entry holding the
# expected values, the product's icon and the Start-menu shortcut. Sets product_code.
check_installed() {
  local installed_version=$1 installed_readme=$2 listing found values line link shortcut icon
  product_code=
  listing=$(cd "$folder" 2>/dev/null && ls | tr '\n' ' ')
  [ "$listing" = "CZYTAJ.TXT Liczmanek.exe " ] ||
    fail "the program's folder holds '$listing', not the program and the read-me"
  cmp -s "$folder/Liczmanek.exe" "$program" || fail "the installed Liczmanek.exe is not the build's"
  cmp -s "$folder/CZYTAJ.TXT" "$installed_readme" || fail "the installed CZYTAJ.TXT is not the package's"
  found=$(entries)
  if [ "$(wc -l <<<"$found")" != 1 ] || [ -z "$found" ]; then
    fail "the list of programs holds $(grep -c . <<<"$found") entries named Rachmistrzyk, not one: $found"
    return
  fi
  [[ $found == "$uninstall_key\\{"* ]] || fail "the entry is $found, not under $uninstall_key"
  product_code=${found##*\\}
  values=$(registry values "$found")
  while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$values" || fail "the uninstall entry lacks '$line'; it holds:
$values"
  done < <(expected_entry "$installed_version")
  grep -qxF "UninstallString REG_EXPAND_SZ MsiExec.exe /X$product_code" <<<"$values" ||
    fail "the entry's uninstall command is not msiexec's for $product_code"
  # The size of the files in KiB: Windows Installer works it out as EstimatedSize; Wine leaves that
  # 0 and shows the package's own figure, ARPSIZE, as Size.
  local bytes size
  bytes=$(($(stat -c %s "$folder/Liczmanek.exe") + $(stat -c %s "$folder/CZYTAJ.TXT")))
  size=$(sed -n 's/^EstimatedSize REG_DWORD //p' <<<"$values")
  [ "${size:-0}" != 0 ] || size=$(sed -n 's/^Size REG_SZ //p' <<<"$values")
  [ "$size" = $(((bytes + 1023) / 1024)) ] ||
    fail "the entry gives the size '$size' KiB, not $(((bytes + 1023) / 1024)) KiB for the files"
  # The list of programs shows the product's icon, which Windows Installer keeps in a folder of its
  # own: the package's icon.
  icon=$(registry values "Software\\Classes\\Installer\\Products\\$(packed_code "$product_code")" |
    sed -n 's/^ProductIcon REG_SZ //p')
  cmp -s "$(unix_path "${icon:-none}")" "$program_icon" || fail "the product's icon '$icon' is not the program's"
  # The all-users shortcut, wherever Wine puts it: said once.
  found=
  for link in "$common_link" "$user_link"; do
    [ -e "$link" ] && found="$found$link "
  done
  case "$found" in
    "$common_link ") shortcut_place="all users' Start menu" ;;
    "$user_link ") shortcut_place="the user's Start menu" ;;
    *) fail "the Start-menu shortcut is at '$found', not in one Start menu" ;;
  esac
  if [ -n "${shortcut_place:-}" ]; then
    shortcut=$(probe shortcut "$(windows_path "${found% }")" | tr '\n' '|')
    [ "$shortcut" = "$folder_win\\Liczmanek.exe|$icon,0|" ] ||
      fail "the shortcut reads '$shortcut', not the installed program with the product's icon"
    # Its Polish description, as the package's code page 1250 gives it to Windows.
    shortcut=$(probe description "$(windows_path "${found% }")")
    [ "$shortcut" = "$description" ] || fail "the shortcut's description reads '$shortcut', not '$description'"
  fi
}

# Nothing of the package is left: no file, no shortcut, no registry key that was not there before.
check_uninstalled() {
  [ ! -e "$folder" ] || fail "the program's folder is still there: $(ls "$folder" | tr '\n' ' ')"
  [ ! -e "$common_link" ] && [ ! -e "$user_link" ] || fail "the Start-menu shortcut is still there"
  local left line unexpected=
  left=$(comm -13 <(echo "$state_before") <(prefix_state))
  # Windows Installer's own folder and keys, made at its first installation, stay as on Windows,
  # where they always are: only empty (what they held would be a line of its own, values aside).
  local installer_own=(./windows/Installer 'Software\Classes\Installer\Features'
    'Software\Classes\Installer\Products' 'Software\Classes\Installer\UpgradeCodes'
    'Software\Microsoft\Windows\CurrentVersion\Installer\UpgradeCodes'
    'Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Components'
    'Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Products')
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    local own= name
    for name in "${installer_own[@]}"; do
      [ "${line#system.reg: }" != "$name" ] || own=$name
    done
    if [ -z "$own" ]; then
      unexpected="$unexpected$line"$'\n'
    elif [[ $line == system.reg:* ]] && [ -n "$(registry values "$own")" ]; then
      unexpected="$unexpected$line, with values"$'\n'
    fi
  done <<<"$left"
  [ -z "$unexpected" ] || fail "the prefix holds what it did not before:
$unexpected"
}

state_before=$(prefix_state)

scenario="silent install"
msiexec /i "$(windows_path "$msi")" || fail "msiexec ended with status $?"
check_installed "$version" "$readme"
echo "the all-users shortcut went to ${shortcut_place:-no Start menu}"

scenario="the installed program"
if start_program "$folder/Liczmanek.exe"; then
  check_sequence sum "7 + 1 =" 8
  stop_program
fi

# The other architecture's package is another product with the same shortcut: it refuses to
# install beside this one, with 1603, and changes nothing. Made here from this build's program,
# which it never gets as far as installing.
scenario="the other architecture's package"
other_msi=$work/other.msi
bash "$make_msi" "$program" "$readme" "$program_icon" "$version" "$maker" "$other_arch" "$other_msi" \
  >"$work/make-msi.log" 2>&1 || fail "make-msi ended with status $?: $(cat "$work/make-msi.log")"
msiexec /i "$(windows_path "$other_msi")"
status=$?
[ "$status" = 67 ] || fail "msiexec ended with status $status, not 67 (1603, the installation failed)"
check_installed "$version" "$readme"
[ ! -e "$(unix_path "$other_folder_win")" ] || fail "the other architecture's package made its folder"

# A package of a version higher in its third field, the last that Windows Installer compares,
# carrying a read-me of its own, so that the test sees which package's files are installed.
IFS=. read -r major minor build revision <<<"$version"
newer_version=$major.$minor.$((build + 1)).$revision
newer_readme=$work/CZYTAJ.TXT
newer_msi=$work/newer.msi
{ cat "$readme" && printf 'Wersja %s.\r\n' "$newer_version"; } >"$newer_readme"
bash "$make_msi" "$program" "$newer_readme" "$program_icon" "$newer_version" "$maker" "$arch" "$newer_msi" \
  >"$work/make-msi.log" 2>&1 || fail "make-msi ended with status $?: $(cat "$work/make-msi.log")"

scenario="upgrade to $newer_version"
older_code=$product_code
msiexec /i "$(windows_path "$newer_msi")" || fail "msiexec ended with status $?"
check_installed "$newer_version" "$newer_readme"
[ -z "$product_code" ] || [ "$product_code" != "$older_code" ] || fail "both versions have the product code $product_code"

scenario="downgrade to $version"
msiexec /i "$(windows_path "$msi")"
status=$?
[ "$status" = 67 ] || fail "msiexec ended with status $status, not 67 (1603, the installation failed)"
check_installed "$newer_version" "$newer_readme"

scenario="uninstall"
msiexec /x "$product_code" || fail "msiexec ended with status $?"
check_uninstalled

# The setup program installs for its user alone, into the user's profile, with an entry in the
# user's list of programs; the package for the machine, into Program Files, with an entry in the
# machine's. Their folders and entries are apart, so both stay installed side by side, and either
# goes without the other. On Windows their Start-menu shortcuts are apart too (the user's and all
# users' menus); Wine puts the package's in the user's menu, where it replaces the setup
# program's, and takes it with the package.
scenario="beside the setup program"
setup_folder=$(unix_path "$(probe folder local-app-data)\\Programs\\Rachmistrzyk")
desktop_link=$(unix_path "$(probe folder desktop)\\Rachmistrzyk.lnk")
check_setup_installed() {
  local listing
  listing=$(cd "$setup_folder" 2>/dev/null && ls | tr '\n' ' ')
  [ "$listing" = "CZYTAJ.TXT Liczmanek.exe Odinstaluj.exe " ] ||
    fail "the setup program's folder holds '$listing', not the program, the read-me and the uninstaller"
  [ -e "$desktop_link" ] || fail "the setup program's desktop shortcut is gone"
  probe entry Rachmistrzyk | grep -qxF "DisplayVersion REG_SZ $version" ||
    fail "the setup program's entry in the user's list of programs is gone"
}
wine "$setup" /S >/dev/null 2>&1 || fail "the setup program ended with status $?"
msiexec /i "$(windows_path "$msi")" || fail "msiexec ended with status $?"
check_setup_installed
check_installed "$version" "$readme"
msiexec /x "$product_code" || fail "msiexec ended with status $?"
check_setup_installed
[ ! -e "$folder" ] || fail "the package's folder is still there"
[ -z "$(entries)" ] || fail "the package's entry is still there"
probe run-value Rachmistrzyk QuietUninstallString || fail "the setup program's uninstaller ended with status $?"
# It copies itself to the temporary folder and returns at once: its copy's end is waited for.
timeout "$wait_seconds" /usr/lib/wine/wineserver -w || fail "the uninstaller still ran after $wait_seconds s"
[ ! -e "$setup_folder" ] || fail "the setup program's folder is still there"
check_uninstalled

echo "msi test of $(basename "$msi"): $failures failed in $((EPOCHSECONDS - started)) s"
[ "$failures" -eq 0 ]
