#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shared library exports the widget classes and namespace IPEdit, nothing else.
#   check_exports.sh LIBRARY
set -euo pipefail
others=$(nm -DC --defined-only "$1" | cut -d' ' -f3- |
         grep -Ev '^(qIPEdit|qIPByteEdit|qIPEditDelegate|qIPv6Edit|qIPv6EditDelegate|qIPNetworkEdit|IPEdit)::|^(typeinfo|typeinfo name|vtable) for (qIPEdit|qIPByteEdit|qIPEditDelegate|qIPv6Edit|qIPv6EditDelegate|qIPNetworkEdit)$|^non-virtual thunk to (qIPEdit|qIPByteEdit|qIPv6Edit|qIPNetworkEdit)::' |
         grep -Ev '^(_edata|_end|__bss_start)$' || true)
if [[ -n $others ]]; then
    echo "exported beyond the API:" >&2
    echo "$others" >&2
    exit 1
fi
echo "exports: the widget classes and namespace IPEdit only"
