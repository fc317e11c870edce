# Sourced by the tests that listen to the X11 program as a screen reader, and by the benchmark that
# measures it with one and without: a session bus of their own with the accessibility bus beside
# it, and the probe.
#   session_bus_config FILE     writes a session bus's configuration with no service folders:
#                               nothing on the machine is started for a call to it
#   in_accessibility_session SCRIPT ARGUMENTS  runs the script again inside a private session bus
#                               of that configuration (dbus-run-session) unless it already runs in
#                               one; ends with its status
#   start_accessibility_bus FOLDER  starts at-spi2-core's bus launcher (accessibility_bus: its pid),
#                               its socket in FOLDER, the session's XDG_RUNTIME_DIR (else it is
#                               under the home, shared by every session on the same display
#                               number), and waits up to 30 s for its bus
#   stop_accessibility_bus      stops it
#   accessibility_status NAME true|false  sets org.a11y.Status's IsEnabled or ScreenReaderEnabled
#   accessibility_status_is NAME  prints the property's value, true or false
#   probe ARGUMENTS             the probe (accessibility-probe.py) with Debian's own Python, which has
#                               pyatspi

session_bus_config() {
  cat >"$1" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}

in_accessibility_session() {
  [ -n "${accessibility_session:-}" ] && return
  local folder status=0
  folder=$(mktemp -d)
  session_bus_config "$folder/session.conf"
  accessibility_session=1 dbus-run-session --config-file="$folder/session.conf" -- bash "$@" || status=$?
  rm -rf "$folder"
  exit "$status"
}

accessibility_bus=
bus_has() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}
start_accessibility_bus() {
  mkdir -p -m 700 "$1"
  export XDG_RUNTIME_DIR=$1
  # The launcher keeps the status in GSettings: in memory, not in a dconf database of the machine.
  export GSETTINGS_BACKEND=memory
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  accessibility_bus=$!
  local deadline=$((EPOCHSECONDS + 30))
  until bus_has org.a11y.Bus; do
    if ((EPOCHSECONDS >= deadline)); then
      echo "accessibility-session: the accessibility bus did not start within 30 s" >&2
      return 1
    fi
    sleep 0.1
  done
}
stop_accessibility_bus() {
  [ -z "$accessibility_bus" ] && return
  kill "$accessibility_bus" 2>/dev/null || true
  wait "$accessibility_bus" 2>/dev/null || true
  accessibility_bus=
}

accessibility_status() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status "string:$1" "variant:boolean:$2" >/dev/null
}
accessibility_status_is() {
  dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
    string:org.a11y.Status "string:$1" | awk '{ print $NF }'
}

probe() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../tests/x11/accessibility-probe.py" "$@"; }
