// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import IPEdit

// Address6Field driven with real key events, as a user types.
Item {
    id: top
    width: 500
    height: 200

    TextField {
        id: before
        focus: true
        x: 10; y: 10
    }
    Address6Field {
        id: editor
        x: 10; y: 60
    }
    TextField {
        id: after
        x: 10; y: 120
    }

    Address6Field {
        id: writtenAtStart
        text: "2001:0DB8:0:0:0:0:0:1"
        x: 10; y: 160
    }

    // The system clipboard, through a line edit's own copy and paste.
    TextInput {
        id: clipboardProbe
        visible: false
        function put(text) { clipboardProbe.text = text; selectAll(); copy() }
        function take() { clipboardProbe.text = ""; paste(); return clipboardProbe.text }
    }

    SignalSpy { id: editedSpy; target: editor; signalName: "textEdited" }
    SignalSpy { id: rejectedSpy; target: editor; signalName: "inputRejected" }
    SignalSpy { id: textSpy; target: editor; signalName: "textChanged" }
    SignalSpy { id: finishedSpy; target: editor; signalName: "editingFinished" }
    SignalSpy { id: acceptableSpy; target: editor; signalName: "acceptableInputChanged" }

    TestCase {
        name: "Address6Field"
        when: windowShown

        function init() {
            editor.allowZone = false
            editor.readOnly = false
            editor.clear()
            before.forceActiveFocus()
            editedSpy.clear()
            rejectedSpy.clear()
            textSpy.clear()
            finishedSpy.clear()
            acceptableSpy.clear()
        }

        function type(keys) {
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
        }

        function enter() {
            keyClick(Qt.Key_Tab)
            verify(findChild(editor, "field").activeFocus)
        }

        function test_typing_data() {
            return [
                { tag: "upper case, lower on leaving", zone: false, keys: "2001:DB8::1",
                  typed: "2001:DB8::1", rejected: 0, left: "2001:db8::1" },
                { tag: "a letter after f is refused", zone: false, keys: "2001:db8::g1",
                  typed: "2001:db8::1", rejected: 1, left: "2001:db8::1" },
                { tag: "a fifth digit is refused", zone: false, keys: "12345::",
                  typed: "1234::", rejected: 1, left: "1234::" },
                { tag: "a second :: is refused", zone: false, keys: "1::2::3",
                  typed: "1::2:3", rejected: 1, left: "1::2:3" },
                { tag: "a ninth group is refused", zone: false, keys: "1:2:3:4:5:6:7:8:9",
                  typed: "1:2:3:4:5:6:7:89", rejected: 1, left: "1:2:3:4:5:6:7:89" },
                { tag: "a dotted octet above 255 is refused", zone: false,
                  keys: "::ffff:1.2.3.256", typed: "::ffff:1.2.3.25", rejected: 1,
                  left: "::ffff:1.2.3.25" },
                { tag: "leading zeros and a zero run go on leaving", zone: false,
                  keys: "2001:db8:0:0:1:0:0:1", typed: "2001:db8:0:0:1:0:0:1", rejected: 0,
                  left: "2001:db8::1:0:0:1" },
                { tag: "a zone without allowZone", zone: false, keys: "fe80::1%eth0",
                  typed: "fe80::1e0", rejected: 3, left: "fe80::1e0" },
                { tag: "a zone with allowZone", zone: true, keys: "fe80::1%eth0",
                  typed: "fe80::1%eth0", rejected: 0, left: "fe80::1%eth0" },
            ]
        }

        function test_typing(data) {
            editor.allowZone = data.zone
            enter()
            type(data.keys)
            compare(editor.text, data.typed)
            compare(rejectedSpy.count, data.rejected)
            compare(editedSpy.count, data.typed.length)
            compare(finishedSpy.count, 0)
            keyClick(Qt.Key_Tab)
            verify(after.activeFocus)
            compare(editor.text, data.left)
            compare(finishedSpy.count, 1)
        }

        function test_enterShowsTheCanonicalForm() {
            enter()
            type("0:0:0:0:0:0:0:0")
            keyClick(Qt.Key_Return)
            compare(editor.text, "::")
            compare(finishedSpy.count, 1)
            verify(findChild(editor, "field").activeFocus)
        }

        function test_backspaceIsNeverRefused() {
            enter()
            type("1234:5678")
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Backspace)
            compare(editor.text, "12345678")
            compare(rejectedSpy.count, 0)
            verify(!editor.acceptableInput)
        }

        function test_writers() {
            editor.text = "2001:0DB8:0000:0000:0000:0000:0002:0001"
            compare(editor.text, "2001:db8::2:1")
            compare(findChild(editor, "field").text, "2001:db8::2:1")
            verify(editor.acceptableInput)
            verify(!editor.blank)
            compare(acceptableSpy.count, 1)
            editor.text = "1::2::3"
            compare(editor.text, "1::2::3")
            verify(!editor.acceptableInput)
            compare(editedSpy.count, 0)
            editor.clear()
            verify(editor.blank)
            compare(editedSpy.count, 0)
        }

        function test_writtenBeforeItsFieldExists() {
            compare(writtenAtStart.text, "2001:db8::1")
            compare(findChild(writtenAtStart, "field").text, "2001:db8::1")
        }

        function test_paste_data() {
            return [
                { tag: "brackets and a port", before: "", clipboard: " [2001:DB8::1]:443 ",
                  pasted: "2001:DB8::1", rejected: 0, left: "2001:db8::1" },
                { tag: "an address replaces what was there", before: "fe80::9",
                  clipboard: "2001:db8::1", pasted: "2001:db8::1", rejected: 0,
                  left: "2001:db8::1" },
                { tag: "an IPv4 address alone is refused", before: "",
                  clipboard: "192.168.0.1", pasted: "", rejected: 1, left: "" },
                { tag: "an IPv4 tail after ::ffff:", before: "::ffff:",
                  clipboard: "192.0.2.1", pasted: "::ffff:192.0.2.1", rejected: 0,
                  left: "::ffff:192.0.2.1" },
                { tag: "words are refused", before: "::1", clipboard: "host name",
                  pasted: "::1", rejected: 1, left: "::1" },
            ]
        }

        function test_paste(data) {
            editor.text = data.before
            clipboardProbe.put(data.clipboard)
            var field = findChild(editor, "field")
            field.forceActiveFocus()
            field.cursorPosition = field.text.length
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(editor.text, data.pasted)
            compare(rejectedSpy.count, data.rejected)
            keyClick(Qt.Key_Tab)
            compare(editor.text, data.left)
        }

        function test_readOnlyRefusesTypingAndPaste() {
            editor.text = "2001:db8::1"
            editor.readOnly = true
            enter()
            keyClick("1")
            clipboardProbe.put("::2")
            findChild(editor, "field").forceActiveFocus()
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(editor.text, "2001:db8::1")
            compare(rejectedSpy.count, 2)
            verify(findChild(editor, "field").readOnly)
        }

        function test_allowZoneChangesAcceptability() {
            editor.text = "fe80::1%eth0"
            verify(!editor.acceptableInput)
            editor.allowZone = true
            verify(editor.acceptableInput)
            compare(acceptableSpy.count, 1)
        }

        // Its helper lives in the internal module, as AddressField's does.
        function test_importIPEditOffersAddress6FieldWithoutItsRules_data() {
            return [
                { tag: "Address6Field", type: "Address6Field", loads: true },
                { tag: "Address6FieldRules", type: "Address6FieldRules", loads: false },
            ]
        }

        function test_importIPEditOffersAddress6FieldWithoutItsRules(data) {
            var made = null
            try {
                made = Qt.createQmlObject("import IPEdit; " + data.type + " {}", top)
            } catch (error) {
            }
            compare(made !== null, data.loads)
            if (made)
                made.destroy()
        }

        function test_accessibleTexts() {
            var field = findChild(editor, "field")
            compare(field.Accessible.name, "IPv6 address")
            compare(field.Accessible.description, "IPv6 address, such as 2001:db8::1")
        }
    }
}
