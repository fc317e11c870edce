# Sourced by every script that runs Windows programs under Wine: the project's prefix, the
# environment Wine runs in, and stopping the prefix's Wine server. WINEPREFIX, when set, names the
# prefix instead of the project's own, build/wine-prefix.
#   wine_prefix          makes the prefix when it is missing and prints its path
#   wine_run PROGRAM...  runs a Windows program (or a Wine tool) in the prefix
#   wine_prefix_copy DPI COPY  makes COPY a copy of the prefix whose screens have DPI dots per
#                        inch, and prints its path; stops the prefix's Wine server first
#   wine_stop            stops the prefix's Wine server, and waits until it has gone

wine_home=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Wine's own environment: no Mono or Gecko offers (a caller may add overrides of its own), no
# debugging noise, and a Polish locale for Wine alone, since the program is made for a Polish
# Windows, whose 8-bit texts are in code page 1250 (this machine's C library may have no Polish
# locale of its own). The 64-bit build's store tests depend on it: the store compares item names
# with CompareStringA in the user's locale, which folds "ż" and "Ż" only in a Polish one.
wine_env() {
  env WINEPREFIX="${WINEPREFIX:-$wine_home/build/wine-prefix}" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}" LC_ALL=pl_PL.UTF-8 "$@"
}

wine_prefix() {
  local prefix=${WINEPREFIX:-$wine_home/build/wine-prefix}
  if [ ! -f "$prefix/.complete" ]; then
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
