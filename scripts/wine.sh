# Sourced by every script that runs Windows programs under Wine: the project's prefix, the
# environment Wine runs in, and stopping the prefix's Wine server. WINEPREFIX, when set, names the
# prefix instead of the project's own, build/wine-prefix. The prefix is a 64-bit one, whose
# 32-bit side (Debian's wine32) runs 32-bit programs: natively where the kernel runs 32-bit code,
# else every Wine command runs where qemu-i386 runs them (wine_i386_way).
#   wine_i386_way        prints how 32-bit Windows programs run here: "native" or "emulated"
#   wine_i386_way_said   the same as a sentence for the user, of the release
#   wine_prefix          makes the prefix when it is missing and prints its path
#   wine_run PROGRAM...  runs a Windows program (or a Wine tool) in the prefix
#   wine_prefix_copy DPI COPY  makes COPY a copy of the prefix whose screens have DPI dots per
#                        inch, and prints its path; stops the prefix's Wine server first
#   wine_stop            stops the prefix's Wine server, and waits until it has gone

wine_home=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Wine's 32-bit loader, started as it is, tells whether the kernel runs 32-bit programs: one that
# refuses them gives "Exec format error", or kills the program at its first system call. Found
# once, in wine_i386_found.
wine_i386_loader=/usr/lib/wine/wine
wine_i386_emulation=$wine_home/build/native/tools/i386-emulation
wine_i386_find() {
  [ -z "${wine_i386_found:-}" ] || return 0
  if [ ! -x "$wine_i386_loader" ]; then
    echo "wine: Wine's 32-bit side ($wine_i386_loader, Debian's wine32:i386) is not installed" >&2
    return 1
  # In a group, so that the shell's own word of the probe killed by a signal is silenced too.
  elif { "$wine_i386_loader" --version; } >/dev/null 2>&1; then
    wine_i386_found=native
  else
    wine_i386_found=emulated
  fi
}
wine_i386_way() {
  wine_i386_find && echo "$wine_i386_found"
}
# The same said to a user, of the release.
wine_i386_way_said() {
  wine_i386_find || return 1
  if [ "$wine_i386_found" = native ]; then
    echo "the 32-bit release runs natively, under Wine's 32-bit side"
  else
    echo "this kernel runs no 32-bit code: the 32-bit release runs under Wine's 32-bit side through qemu-i386"
  fi
}

# Wine's own environment: no Mono or Gecko offers (a caller may add overrides of its own), no
# debugger started for a program that crashes (it ends at once; under qemu, Wine's debugger hangs
# as it attaches, and the test with it), no debugging noise, and a Polish locale for Wine alone,
# since the program is made for a Polish Windows, whose 8-bit texts are in code page 1250 (this
# machine's C library may have no Polish locale of its own). The 64-bit build's store tests depend
# on it: the store compares item names with CompareStringA in the user's locale, which folds "ż"
# and "Ż" only in a Polish one.
# Where the kernel runs no 32-bit code, Wine runs in namespaces of its own in which qemu runs
# every 32-bit program that any Wine process starts (tools/i386-emulation).
wine_env() {
  wine_i386_find || return 1
  local runner=()
  if [ "$wine_i386_found" = emulated ]; then
    runner=("$wine_i386_emulation/wine-i386-emulated" /usr/bin/qemu-i386-static
      "$wine_i386_emulation/fixed-no-replace.so")
    if [ ! -x "${runner[0]}" ] || [ ! -f "${runner[2]}" ]; then
      echo "wine: this kernel runs no 32-bit code, and qemu's launcher for Wine is not built" \
        "(scripts/build native wine-i386-emulated fixed_no_replace)" >&2
      return 1
    fi
  fi
  "${runner[@]}" env WINEPREFIX="${WINEPREFIX:-$wine_home/build/wine-prefix}" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}" LC_ALL=pl_PL.UTF-8 "$@"
}

wine_prefix() {
  local prefix=${WINEPREFIX:-$wine_home/build/wine-prefix}
  # A prefix made before Wine's 32-bit side was installed has no 32-bit system files.
  if [ ! -f "$prefix/.complete" ] || [ ! -f "$prefix/drive_c/windows/syswow64/kernel32.dll" ]; then
    rm -rf "$prefix"
    mkdir -p "$prefix"
    if ! WINEPREFIX=$prefix wine_env /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1; then
      echo "wine: could not make the Wine prefix $prefix (wineboot failed)" >&2
      return 1
    fi
    # Without a window manager, every hidden or destroyed window costs two seconds unless Wine
    # manages its windows itself.
    if ! WINEPREFIX=$prefix wine_env /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' \
      /v Managed /d N /f >/dev/null 2>&1; then
      echo "wine: could not set up the Wine prefix $prefix (reg add failed)" >&2
      return 1
    fi
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -w
    touch "$prefix/.complete"
  fi
  echo "$prefix"
}

wine_prefix_copy() {
  local dpi=$1 copy=$2 prefix
  prefix=$(wine_prefix) || return 1
  # Copied with its registry as the server last saved it, not as it is in a running server.
  wine_stop
  rm -rf "$copy"
  cp -a "$prefix" "$copy"
  # Wine takes the screens' density from the user's LogPixels when a program starts.
  if ! WINEPREFIX=$copy wine_env /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1; then
    echo "wine: could not set the density of the Wine prefix $copy (reg add failed)" >&2
    return 1
  fi
  # Its server goes too: each program then starts one with the display it is started on.
  WINEPREFIX=$copy wine_stop
  echo "$copy"
}

wine_run() {
  WINEPREFIX=$(wine_prefix) wine_env /usr/lib/wine/wine64 "$@"
}

# Callers run under `set -e`: stopping a server that is not running is no failure.
wine_stop() {
  local prefix=${WINEPREFIX:-$wine_home/build/wine-prefix}
  [ -d "$prefix" ] || return 0
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix /usr/lib/wine/wineserver -w 2>/dev/null || true
}
