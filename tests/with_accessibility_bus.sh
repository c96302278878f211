#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private D-Bus session with the AT-SPI accessibility bus and its registry,
# as a desktop with a screen reader has them, and Qt's accessibility switched on for the
# programs it starts. The command starts only once the bus and the registry answer.
#   with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
starts=0
if [[ -z ${IPEDIT_ACCESSIBILITY_BUS:-} ]]; then
    IPEDIT_ACCESSIBILITY_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# Asking for the bus's address starts its launcher and answers once the bus is up.
address=$(dbus-send --session --print-reply=literal --reply-timeout=30000 --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress)
address=${address//[[:space:]]/}
[[ -n $address ]] || { echo "the accessibility bus gave no address" >&2; exit 1; }

# The registry passes every key between the programs and the screen reader. Started by
# activation it would first register with a GNOME session manager, which a test has not.
log=$(mktemp)
registry=
trap 'kill $registry 2>/dev/null || true; rm -f "$log"' EXIT
owned() {
    dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.atspi.Registry 2>/dev/null | grep -q true
}
# Under load it has been seen to end at start: it is started again, three times at most.
for ((tries = 0; tries < 600; tries++)); do
    owned && break
    if [[ -z $registry ]] || ! kill -0 "$registry" 2>/dev/null; then
        (( ++starts <= 3 )) || break
        /usr/libexec/at-spi2-registryd >>"$log" 2>&1 &
        registry=$!
    fi
    sleep 0.05
done
owned || { echo "no accessibility registry took its name:" >&2; cat "$log" >&2; exit 1; }

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
