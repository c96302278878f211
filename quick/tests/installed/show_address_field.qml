// SPDX-License-Identifier: MIT
import QtQuick
import IPEdit

// Run by the qml tool with no import path. Once the window has drawn a frame it prints the
// address AddressField holds and quits, with exit code 0 when the field normalized it.
Window {
    id: window
    width: 240
    height: 60
    visible: true

    property bool done: false

    function finish(code, message) {
        if (done)
            return
        done = true
        console.log(message)
        Qt.exit(code)
    }

    AddressField {
        id: editor
        x: 10
        y: 10
        text: "10.0.0.300"
    }

    onFrameSwapped: finish(editor.text === "10.0.0.44" && editor.value === 0x0A00002C ? 0 : 1,
                           "AddressField in the qml tool: " + editor.text)

    Timer {
        interval: 30000
        running: true
        onTriggered: window.finish(2, "no frame drawn in 30 s")
    }
}
