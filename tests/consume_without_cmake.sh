#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the consumer with pkg-config and with qmake6 (QT += ipedit) against an
# installed or unpacked IPEdit whose library folder is LIBDIR (holding pkgconfig/IPEdit.pc)
# and whose qmake module file lies under QMAKE_DIR/mkspecs/modules.
#   consume_without_cmake.sh LIBDIR QMAKE_DIR WORK_DIR
set -euo pipefail
libdir=$1 qmake_dir=$2 work_dir=$3
consumer_dir=$(cd "$(dirname "$0")/consumer" && pwd)

export PKG_CONFIG_PATH=$libdir/pkgconfig QT_QPA_PLATFORM=offscreen
mkdir -p "$work_dir/pkgconfig" "$work_dir/qmake"
# Qt is built with reduced relocations: what includes its headers is compiled as PIC.
# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -DQT_NO_KEYWORDS -DQT_NO_CAST_FROM_ASCII -o "$work_dir/pkgconfig/consumer" \
    "$consumer_dir/main.cpp" $(pkg-config --cflags --libs IPEdit Qt6Network) \
    -Wl,-rpath,"$(pkg-config --variable=libdir IPEdit)"
env -u LD_LIBRARY_PATH "$work_dir/pkgconfig/consumer"
echo "consumer built with pkg-config (IPEdit $(pkg-config --modversion IPEdit)) ran against $libdir"

# qmake reads module files from mkspecs/modules under each QMAKEPATH entry.
(cd "$work_dir/qmake" &&
    QMAKEPATH=$qmake_dir qmake6 "$consumer_dir/qmake/consumer.pro" QMAKE_RPATHDIR="$libdir" >/dev/null &&
    make --silent >/dev/null)
env -u LD_LIBRARY_PATH "$work_dir/qmake/consumer"
echo "consumer built with qmake6 and QT += ipedit ran against $libdir"
