#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as a client of a headless sway of its own (no GPU, no input devices: the
# test brings its own virtual ones), with one 640x480 output. sway refuses to run as root, so
# under root it runs as the unprivileged user nobody, in a runtime folder of its own; the
# command keeps the caller's user and reaches the compositor by the sockets' full paths.
#   with_sway.sh COMMAND [ARGUMENT...]
# The command gets WAYLAND_DISPLAY and SWAYSOCK; it ends, and then sway ends.
set -euo pipefail
scratch=$(mktemp -d)
runtime=$scratch/sway
mkdir -m 700 "$runtime"
cat >"$scratch/config" <<'EOF'
output HEADLESS-1 resolution 640x480 position 0 0
default_border pixel 1
focus_follows_mouse no
EOF
chmod 644 "$scratch/config"
as_compositor_user=()
if [[ $(id -u) -eq 0 ]]; then
    user=nobody
    if ! id -u "$user" >/dev/null 2>&1; then
        echo "this machine has no user $user to run sway as (sway refuses root)" >&2
        exit 1
    fi
    chown "$user:$(id -gn "$user")" "$runtime"
    chmod 711 "$scratch"
    as_compositor_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")"
                        --clear-groups)
fi
env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${as_compositor_user[@]}" sway --config "$scratch/config" >"$scratch/log" 2>&1 &
compositor=$!
cleanup() {
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Both sockets exist once sway runs its event loop: it makes the IPC socket last.
for ((tries = 0; tries < 600; tries++)); do
    display=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s -print -quit)
    ipc=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*.sock' -type s -print -quit)
    [[ -n $display && -n $ipc ]] && break
    if ! kill -0 "$compositor" 2>/dev/null; then
        echo "sway ended at start:" >&2
        cat "$scratch/log" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ -z $display || -z $ipc ]]; then
    echo "sway gave no sockets within 30 s:" >&2
    tail -20 "$scratch/log" >&2
    exit 1
fi
mkdir -m 700 "$scratch/client"
export WAYLAND_DISPLAY=$display SWAYSOCK=$ipc XDG_RUNTIME_DIR=$scratch/client QT_QPA_PLATFORM=wayland
unset DISPLAY
status=0
"$@" || status=$?
if ! kill -0 "$compositor" 2>/dev/null; then
    echo "sway ended during the test:" >&2
    tail -20 "$scratch/log" >&2
    [[ $status -ne 0 ]] || status=1
fi
exit "$status"
