#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private D-Bus session with the AT-SPI accessibility bus, as a desktop
# with a screen reader has them, and Qt's accessibility switched on for the programs it starts.
#   with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [[ -z ${IPEDIT_ACCESSIBILITY_BUS:-} ]]; then
    IPEDIT_ACCESSIBILITY_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
