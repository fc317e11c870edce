#!/usr/bin/env bash
# The accessibility status's test program inside a private session bus with no service folders
# (dbus-run-session), its home and runtime folders private so that the accessibility launchers its
# cases start stay away from any other; the launcher's settings kept in memory, where a change of
# the status stays (with dconf absent, the launcher takes each change back). A missing tool fails.
# Arguments: the test program.
set -euo pipefail
program=$1
for tool in dbus-run-session dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "accessibility-status-test: $tool is missing; scripts/bootstrap installs it" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/runtime" "$work/services"
source "$(dirname "$0")/../../scripts/accessibility-session.sh"
session_bus_config "$work/session.conf"
# A bus that would start a stand-in launcher, which leaves a file behind, for the status asking it.
sed "s|</busconfig>|<servicedir>$work/services</servicedir></busconfig>|" "$work/session.conf" \
  >"$work/activating.conf"
printf '#!/bin/sh\ntouch %s/launcher-started\n' "$work" >"$work/stand-in-launcher"
chmod +x "$work/stand-in-launcher"
printf '[D-BUS Service]\nName=org.a11y.Bus\nExec=%s/stand-in-launcher\n' "$work" \
  >"$work/services/org.a11y.Bus.service"
# Settings with accessibility on from the start, for a launcher that the status hears of later.
mkdir -p "$work/enabled-settings/glib-2.0/settings"
printf '[org/gnome/desktop/interface]\ntoolkit-accessibility=true\n' \
  >"$work/enabled-settings/glib-2.0/settings/keyfile"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config \
  XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share GSETTINGS_BACKEND=memory
export ACCESSIBILITY_STATUS_WORK=$work
dbus-run-session --config-file="$work/session.conf" -- "$program"
