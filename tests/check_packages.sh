#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists what each Debian package holds and checks its name, dependencies and files; then
# unpacks them all into a scratch root and uses the library and the Python module from there.
#   check_packages.sh DIRECTORY_WITH_THE_DEBS
set -euo pipefail
dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

check() {
    local package=$1 depends=$2
    shift 2
    local deb
    deb=$(ls "$dir"/"${package}"_*.deb)
    local info contents
    info=$(dpkg-deb --info "$deb")
    contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
    echo "== $package"
    grep -E '^ (Package|Version|Depends|Section):' <<<"$info"
    grep -v '/$' <<<"$contents" | sed 's/^/   /'
    grep -q -- "$depends" <<<"$(dpkg-deb --field "$deb" Depends)" ||
        { echo "$package does not depend on $depends" >&2; exit 1; }
    for file in "$@" "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.Debian.gz"; do
        grep -q -- "$file" <<<"$contents" || { echo "$package does not hold $file" >&2; exit 1; }
    done
    dpkg-deb -x "$deb" "$root"
}

check libipedit1 libqt6widgets6 libIPEdit.so.1 share/IPEdit1/translations/ipedit_ko.qm
# What a program linking the library gets from dpkg-shlibdeps (the symbols file first), and the
# loader's trigger.
deb=$(ls "$dir"/libipedit1_*.deb)
grep -qx 'libIPEdit 1 libipedit1 (>= [0-9.]*)' <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./shlibs) ||
    { echo "libipedit1 has no shlibs entry for libIPEdit.so.1" >&2; exit 1; }
grep -q '^ _ZN7qIPEdit7setTextERK7QString@Base ' <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./symbols) ||
    { echo "libipedit1 has no symbols file" >&2; exit 1; }
grep -qx 'activate-noawait ldconfig' <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./triggers) ||
    { echo "libipedit1 does not activate the ldconfig trigger" >&2; exit 1; }
check libipedit-dev qt6-base-dev include/IPEdit/qIPEdit.h cmake/IPEdit/IPEditConfig.cmake \
    libIPEdit.so pkgconfig/IPEdit.pc qt6/mkspecs/modules/qt_lib_ipedit.pri
check ipedit-designer-plugin libipedit1 plugins/designer/libIPEditDesignerPlugin.so
check qml6-module-ipedit qml6-module-qtquick-controls qt6/qml/IPEdit/libIPEditQuickPlugin.so \
    qt6/qml/IPEdit/qmldir qt6/qml/IPEdit/IPEditQuickPlugin.qmltypes \
    qt6/qml/IPEdit/impl/libIPEditQuickImplPlugin.so qt6/qml/IPEdit/impl/qmldir \
    qt6/qml/IPEdit/impl/IPEditQuickImplPlugin.qmltypes
check python3-ipedit python3-pyqt6 python3/dist-packages/IPEdit.cpython \
    python3/dist-packages/PyQt6/uic/widget-plugins/ipedit.py
grep -qx 'pyqt6-dev-tools' <(dpkg-deb --field "$(ls "$dir"/python3-ipedit_*.deb)" Recommends) ||
    { echo "python3-ipedit does not recommend pyqt6-dev-tools (uic)" >&2; exit 1; }
for package in libipedit1 libipedit-dev ipedit-designer-plugin qml6-module-ipedit; do
    [[ $(dpkg-deb --field "$(ls "$dir"/${package}_*.deb)" Multi-Arch) == same ]] ||
        { echo "$package is not Multi-Arch: same" >&2; exit 1; }
done

# The source and every binary. A local build cannot avoid one warning: the first upload of a
# package closes the bug that announced it (its ITP), which only the archive's bug tracker has.
echo "== lintian"
changes=$(ls "$dir"/*.changes)
lintian --display-info --tag-display-limit 0 "$changes" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$changes" \
    >/dev/null 2>&1 || { echo "lintian reports errors or warnings" >&2; exit 1; }

# Nothing a package holds may be private.
if find "$root" -name FieldLayout.h -o -name qIPEdit_p.h | grep -q .; then
    echo "a package holds an internal header" >&2
    exit 1
fi

# The packaged pkg-config and qmake module files, read where they were unpacked.
"$(dirname "$0")/consume_without_cmake.sh" "$root/usr/lib/x86_64-linux-gnu" \
    "$root/usr/lib/x86_64-linux-gnu/qt6" "$root/consumers"

# No library path: the module's RUNPATH leads it to the library unpacked beside it.
env -u LD_LIBRARY_PATH PYTHONPATH="$root/usr/lib/python3/dist-packages" \
    QT_QPA_PLATFORM=offscreen /usr/bin/python3 -c "
from PyQt6.QtWidgets import QApplication
app = QApplication([])
from IPEdit import qIPEdit
editor = qIPEdit()
editor.setText('192.168.0.1')
assert editor.value() == 0xC0A80001
maps = open('/proc/self/maps').read()
assert '$root/usr/lib/x86_64-linux-gnu/libIPEdit.so.1' in maps, 'the library was not the unpacked one'
print('the unpacked python3-ipedit works')"
