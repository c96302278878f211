#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command with a Korean input method, as a Korean desktop has it: fcitx5 with Hangul
# (2-set keyboard) on a private D-Bus session, its profile and settings in a folder of their
# own, the Hangul key and Ctrl+Space as its trigger keys, and Qt programs reaching it through its
# Qt 6 module. The
# Hangul input method starts off, as fcitx5 starts every input context; the command starts
# once fcitx5 answers on the bus with that profile.
#   with_fcitx5_hangul.sh COMMAND [ARGUMENT...]
set -euo pipefail
[[ -n ${DISPLAY:-} ]] || { echo "fcitx5 needs an X display" >&2; exit 1; }
command -v fcitx5 >/dev/null || { echo "fcitx5 is not installed (scripts/setup)" >&2; exit 1; }

# A bus that starts no service itself: one activated by a call to fcitx5's name would be a
# second fcitx5, without this profile, racing ours for the name.
if [[ -z ${IPEDIT_FCITX5_HOME:-} ]]; then
    IPEDIT_FCITX5_HOME=$(mktemp -d)
    export IPEDIT_FCITX5_HOME
    cat >"$IPEDIT_FCITX5_HOME/bus.conf" <<'END'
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
END
    exec dbus-run-session --config-file="$IPEDIT_FCITX5_HOME/bus.conf" -- "$0" "$@"
fi

home=$IPEDIT_FCITX5_HOME
fcitx=
trap '[[ -n $fcitx ]] && { kill "$fcitx" 2>/dev/null || true; wait "$fcitx" 2>/dev/null || true; }
      rm -rf "$home"' EXIT
mkdir -p "$home/config/fcitx5" "$home/data"
mkdir -m 700 "$home/runtime"
cat >"$home/config/fcitx5/profile" <<'END'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=hangul

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=hangul
Layout=

[GroupOrder]
0=Default
END
cat >"$home/config/fcitx5/config" <<'END'
[Hotkey/TriggerKeys]
0=Hangul
1=Control+space
END
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime

# Only what a Qt program on X11 uses: the others look for a Wayland compositor, a
# notification service or a tray, or serve other toolkits.
fcitx5 -D --disable=wayland,waylandim,kimpanel,notificationitem,notifications,clipboard,ibusfrontend,fcitx4frontend,xim,emoji,spell,unicode,quickphrase \
    >"$home/log" 2>&1 &
fcitx=$!
# The profile read is ours when its group lists Hangul; fcitx5 answers once every addon it
# starts with is loaded.
profile_read() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null | grep -q true &&
        dbus-send --session --print-reply --reply-timeout=2000 --dest=org.fcitx.Fcitx5 \
            /controller org.fcitx.Fcitx.Controller1.InputMethodGroupInfo string:Default \
            2>/dev/null | grep -q '"hangul"'
}
for ((tries = 0; tries < 600; tries++)); do
    profile_read && break
    kill -0 "$fcitx" 2>/dev/null || { echo "fcitx5 ended at start:" >&2; cat "$home/log" >&2; exit 1; }
    sleep 0.05
done
profile_read || { echo "fcitx5 did not answer with Hangul in 30 s:" >&2; cat "$home/log" >&2; exit 1; }

export QT_IM_MODULE=fcitx
status=0
"$@" || status=$?
if [[ $status -ne 0 ]]; then
    echo "fcitx5 said, at the end:" >&2
    tail -n 20 "$home/log" >&2
fi
exit "$status"
