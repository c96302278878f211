#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a parent project that adds this one with add_subdirectory(), checks that only the
# library came along, and runs the parent's program.
#   build_as_subdirectory.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work_dir=$2

rm -rf "$work_dir"
cmake -S "$source_dir/tests/subdirectory" -B "$work_dir" -DIPEDIT_SOURCE_DIR="$source_dir" >/dev/null
targets=$(cmake --build "$work_dir" --target help)
for unwanted in tst_qipedit ipedit-demo addressdialog IPEditDesignerPlugin typing_probe \
    IPEditQuickPlugin IPEditQuickImplPlugin ipedit-quick-demo editor_benchmark; do
    if grep -qw "$unwanted" <<<"$targets"; then
        echo "add_subdirectory() also brought $unwanted" >&2
        exit 1
    fi
done
cmake --build "$work_dir" --parallel "$(nproc)" >/dev/null
"$work_dir/consumer"
echo "the parent project built the library alone and ran"
