#!/usr/bin/env bash
# Installs the built project into a fresh prefix, then configures, builds and runs a small
# program that finds it with find_package(IPEdit).
#   install_and_consume.sh BUILD_DIR CONSUMER_SOURCE_DIR WORK_DIR
set -euo pipefail
build_dir=$1 consumer_dir=$2 work_dir=$3

rm -rf "$work_dir"
cmake --install "$build_dir" --prefix "$work_dir/prefix" >/dev/null
test -f "$work_dir/prefix/include/IPEdit/ipedit_export.h"
ls "$work_dir"/prefix/lib*/libIPEdit.so.1* "$work_dir"/prefix/lib*/cmake/IPEdit/IPEditConfigVersion.cmake >/dev/null

cmake -S "$consumer_dir" -B "$work_dir/consumer" -DCMAKE_PREFIX_PATH="$work_dir/prefix" >/dev/null
cmake --build "$work_dir/consumer" >/dev/null
LD_LIBRARY_PATH="$(dirname "$(ls "$work_dir"/prefix/lib*/libIPEdit.so | head -1)")" \
    "$work_dir/consumer/consumer"
echo "consumer built and ran against the installed package"
