#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on an X server of its own (Xvfb), as xvfb-run does; Xvfb itself picks a
# free display (-displayfd), where `xvfb-run -a` can give two tests started at the same time
# the same display, and one of them the other's authorisation.
#   with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
set -euo pipefail
screen=$1
shift
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$scratch/display" \
    >"$scratch/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for ((tries = 0; tries < 600; tries++)); do
    [[ -s $scratch/display ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb ended at start:" >&2; cat "$scratch/log" >&2; exit 1; }
    sleep 0.05
done
[[ -s $scratch/display ]] || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"
unset XAUTHORITY
"$@"
