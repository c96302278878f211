// SPDX-License-Identifier: MIT
import QtQuick
import QtTest
import IPEdit

// Run by qmltestrunner with no import path: the installed module is found in Qt's own folder.
TestCase {
    name: "InstalledModule"

    AddressField {
        id: editor
    }

    function test_importsWithoutAnImportPath() {
        editor.text = "10.0.0.300"
        compare(editor.text, "10.0.0.44")
        compare(editor.value, 0x0A00002C)
    }

    // Installed too, the module's helpers stay in its internal module.
    function test_offersOnlyAddressField() {
        var made = null
        try {
            made = Qt.createQmlObject("import IPEdit; AddressFieldRules {}", editor)
        } catch (error) {
        }
        compare(made, null)
    }
}
