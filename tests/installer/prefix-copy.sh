# Sourced by the installers' tests: installing changes a prefix, so each works on a copy of the
# project's Wine prefix, which it removes again, with a private display for Wine.
#   use_prefix_copy FOLDER  makes FOLDER a fresh copy of the prefix and Wine's prefix from now on,
#                           starts the display; both go at the script's exit, with the folder `work`
#   wine ARGUMENTS          a Windows program in the copy
#   probe ARGUMENTS         the installer probe (`probe_program`) in the copy
#   unix_path PATH, windows_path PATH  a path of the copy in the other system's form
use_prefix_copy() {
  copy=$1
  source "$root/scripts/wine.sh"
  local project_prefix
  project_prefix=$(wine_prefix)
  wine_stop
  rm -rf "$copy"
  cp -a "$project_prefix" "$copy"
  # Wine links the user's desktop and document folders to the Unix home: in the copy they become
  # folders of its own, so that no shortcut lands outside it.
  find "$copy/drive_c/users" -mindepth 2 -maxdepth 2 -type l -print0 |
    while IFS= read -r -d '' link; do rm "$link" && mkdir "$link"; done
  export WINEPREFIX=$copy
  # Wine would mirror new shortcuts as menu entries of the Linux desktop, outside the prefix.
  export WINEDLLOVERRIDES=winemenubuilder.exe=d
  source "$root/scripts/private-display.sh"
  source "$root/scripts/real-window.sh"
  start_private_display_for_wine "$work"
  trap 'stop_private_display; rm -rf "$work" "$copy"' EXIT
}

wine() { wine_run "$@"; }
probe() { wine "$probe_program" "$@"; }
unix_path() { wine winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_path() { wine winepath -w "$1" 2>/dev/null | tr -d '\r'; }
