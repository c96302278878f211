#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built project into a fresh prefix, then configures, builds and runs a small
# program that finds it with find_package(IPEdit), the same program built with pkg-config and
# with qmake (QT += ipedit), and loads the installed Designer plugin and imports the installed
# Python module in processes that have neither the build tree nor the prefix on their library
# path.
#   install_and_consume.sh BUILD_DIR CONSUMER_SOURCE_DIR WORK_DIR
set -euo pipefail
build_dir=$1 consumer_dir=$2 work_dir=$3

rm -rf "$work_dir"
cmake --install "$build_dir" --prefix "$work_dir/prefix" >/dev/null
test -f "$work_dir/prefix/include/IPEdit/ipedit_export.h"
test -f "$work_dir/prefix/include/IPEdit/qIPEdit.h"
test ! -e "$work_dir/prefix/include/IPEdit/FieldLayout.h"
test ! -e "$work_dir/prefix/include/IPEdit/qIPEdit_p.h"
ls "$work_dir"/prefix/lib*/libIPEdit.so.1* "$work_dir"/prefix/lib*/cmake/IPEdit/IPEditConfigVersion.cmake >/dev/null

cmake -S "$consumer_dir" -B "$work_dir/consumer" -DCMAKE_PREFIX_PATH="$work_dir/prefix" >/dev/null
cmake --build "$work_dir/consumer" >/dev/null
env -u LD_LIBRARY_PATH "$work_dir/consumer/consumer"
echo "consumer built with QT_NO_KEYWORDS and ran against the installed package"
grep -q '#include <IPEdit/qIPEdit.h>' "$work_dir"/consumer/form_autogen/include/ui_address-form.h
env -u LD_LIBRARY_PATH "$work_dir/consumer/form"
echo "a Designer form compiled by uic against the installed package sets Text and Value"

plugin=$(find "$work_dir/prefix" -name 'libIPEditDesignerPlugin.so')
if [[ -n $plugin ]]; then
    env -u LD_LIBRARY_PATH "$work_dir/consumer/plugin_loader" "$plugin"
fi

libdir=$(dirname "$(ls "$work_dir"/prefix/lib*/libIPEdit.so)")
pri=$(find "$work_dir/prefix" -name qt_lib_ipedit.pri)
"$(dirname "$0")/consume_without_cmake.sh" "$libdir" "$(dirname "$(dirname "$(dirname "$pri")")")" \
    "$work_dir"

module=$(find "$work_dir/prefix" -name 'IPEdit.cpython*.so')
if [[ -n $module ]]; then
    # The one line the README gives for a prefix: the module finds the library by its RUNPATH.
    env -u LD_LIBRARY_PATH PYTHONPATH="$(dirname "$module")" QT_QPA_PLATFORM=offscreen \
        /usr/bin/python3 -c "
from PyQt6.QtWidgets import QApplication
app = QApplication([])
from IPEdit import qIPEdit
editor = qIPEdit()
editor.setText('10.0.0.1')
assert editor.value() == 0x0A000001
assert '$libdir/libIPEdit.so.1' in open('/proc/self/maps').read(), 'not the library of the prefix'
print('the Python module imported from the prefix uses its library')"
fi
