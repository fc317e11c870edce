#!/usr/bin/env bash
# scripts/soak, shortened to 30 events of a fixed seed: it runs the real window through them and its
# keystroke table after, ends with status 0, and reports what the program's own process holds:
# its resident memory as Linux sees it is the working set that Windows reports (not the few MB of
# the script that started it); the same with --release on the 32-bit release, which first says the
# way this machine runs it, and says the emulated way where a stand-in kernel runs no 32-bit code;
# and with --x11 on the X11 window, where the X server's counts of what the program holds come with
# its own.
set -u
source "$(dirname "$0")/check.sh"
source "$root/scripts/wine.sh"
cd "$root"
refuse_32_bit=build/native/tests/i386-emulation/refuse-32-bit

# Runs the soak's command line given, with 30 events of the seed 2026; its output in work/out.
soak() {
  local status=0
  "$@" 30 2026 >"$work/out" 2>&1 || status=$?
  cat "$work/out"
  [ "$status" = 0 ] || fail "'$* 30 2026' ended with status $status"
  grep -qx "soak: 30 events, seed 2026" "$work/out" || fail "'$*' does not name its events and seed"
}
# The last figure of a row of the table: what the program holds at the end.
at_end() { sed -n "s/^$1  *[0-9?]*  *\([0-9?]*\)$/\1/p" "$work/out"; }
# What a Windows build's soak reports: the program's working set, which is its resident size.
check_windows_figures() {
  local working_set resident
  working_set=$(at_end 'working set (KB)')
  resident=$(at_end 'resident (KB, Linux)')
  if ! [[ $working_set =~ ^[0-9]+$ && $resident =~ ^[0-9]+$ ]]; then
    fail "$1: no working set and resident size at the end ('$working_set', '$resident')"
  elif [ $((resident * 10)) -lt $((working_set * 9)) ] || [ $((resident * 10)) -gt $((working_set * 11)) ]; then
    fail "$1: the resident size, $resident KB, is not the program's working set, $working_set KB"
  fi
  [[ $(at_end 'open files (Linux)') =~ ^[0-9]+$ ]] || fail "$1: no count of the program's open files"
}
native_way="soak: the 32-bit release runs natively, under Wine's 32-bit side"
emulated_way="soak: this kernel runs no 32-bit code: the 32-bit release runs under Wine's 32-bit side through qemu-i386"
# The soak's first words: the way the release runs, before its events and seed.
check_way() {
  [ "$(grep -m 1 '^soak:' "$work/out")" = "$2" ] || fail "$1: the soak does not begin with '$2'"
}

soak scripts/soak
check_windows_figures "the 64-bit build"
! grep -q "32-bit release" "$work/out" || fail "the 64-bit build's soak speaks of the 32-bit release"

# The release, as this machine runs 32-bit code, and as qemu runs it where the kernel does not;
# the soak itself checks that the window's process runs i386 code.
soak scripts/soak --release
check_windows_figures "the release"
if [ "$(wine_i386_way)" = native ]; then
  check_way "the release" "$native_way"
  soak "$refuse_32_bit" scripts/soak --release
  check_windows_figures "the release, emulated"
  check_way "the release, emulated" "$emulated_way"
else
  check_way "the release" "$emulated_way"
fi

# The same on the X11 window: what the X server holds for it, one window among them.
soak scripts/soak --x11
[ "$(at_end 'windows (X server)')" = 1 ] || fail "the X server holds '$(at_end 'windows (X server)')' windows of the program, not 1"
for row in 'GCs (X server)' 'bytes held (X server)' 'resident (KB, Linux)'; do
  [[ $(at_end "$row") =~ ^[0-9]+$ ]] || fail "no figure for '$row' at the end"
done

finish soak
