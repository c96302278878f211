// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import IPEdit

// AddressField driven with real key events, as a user types.
Item {
    id: top
    width: 400
    height: 200

    TextField {
        id: before
        focus: true
        x: 10; y: 10
    }
    AddressField {
        id: editor
        x: 10; y: 60
    }
    TextField {
        id: after
        x: 10; y: 120
    }

    // Written before its fields exist, as a QML binding is.
    AddressField {
        id: writtenAtStart
        text: "10.0.0.300" // a text: value 0 is blank, as the editor now starts anyway
        x: 200; y: 120
    }

    AddressField {
        id: named
        Accessible.name: "Gateway"
        x: 200; y: 60
    }

    // An editor nobody has written to, between two controls of its own.
    Component {
        id: newForm
        Item {
            property alias before: formBefore
            property alias editor: formEditor
            property alias after: formAfter
            property bool editorReadOnly: false
            width: 200
            height: 120
            TextField { id: formBefore }
            AddressField { id: formEditor; y: 40; readOnly: editorReadOnly }
            TextField { id: formAfter; y: 80 }
        }
    }

    // An editor with a binding of its own, given initial properties as createObject() gives.
    Component {
        id: valueBound
        AddressField { value: 0x01020304 }
    }
    // A placeholder written where the editor is declared, there from its first frame.
    Component {
        id: declaredPlaceholder
        AddressField { placeholderText: "10.0.0.1" }
    }
    Component { id: spyComponent; SignalSpy {} }
    // Another window of the application, to take the activation away.
    Window {
        id: otherWindow
        width: 60
        height: 40
    }

    // What takes the focus for a moment: a popup, or a menu bar's item.
    Popup {
        id: popup
        focus: true
        width: 40
        height: 40
    }
    Item {
        id: menuBarStandIn
        width: 10
        height: 10
    }

    // Where a program and then a handler move an editor.
    Item {
        id: firstMove
        x: 300
        y: 10
        width: 100
        height: 40
    }
    Item {
        id: elsewhere
        x: 300
        y: 60
        width: 100
        height: 40
    }

    // The system clipboard, through a line edit's own copy and paste.
    TextInput {
        id: clipboardProbe
        visible: false
        function put(text) { clipboardProbe.text = text; selectAll(); copy() }
        function take() { clipboardProbe.text = ""; paste(); return clipboardProbe.text }
    }

    SignalSpy { id: enteredSpy; target: editor; signalName: "entered" }
    SignalSpy { id: exitedSpy; target: editor; signalName: "exited" }
    SignalSpy { id: editedSpy; target: editor; signalName: "textEdited" }
    SignalSpy { id: clickedSpy; target: editor; signalName: "clicked" }
    SignalSpy { id: doubleClickedSpy; target: editor; signalName: "doubleClicked" }
    SignalSpy { id: rejectedSpy; target: editor; signalName: "inputRejected" }
    SignalSpy { id: textSpy; target: editor; signalName: "textChanged" }
    SignalSpy { id: finishedSpy; target: editor; signalName: "editingFinished" }

    TestCase {
        name: "AddressField"
        when: windowShown

        function init() {
            editor.value = 0
            before.forceActiveFocus()
            wait(0) // a program's focus move is reported from the event loop
            enteredSpy.clear()
            exitedSpy.clear()
            editedSpy.clear()
            clickedSpy.clear()
            doubleClickedSpy.clear()
            rejectedSpy.clear()
            textSpy.clear()
            finishedSpy.clear()
        }

        // One key a character, as typed: a key sequence holds four keys at most.
        function type(keys) {
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
        }

        function enter() {
            keyClick(Qt.Key_Tab)
            compare(enteredSpy.count, 1)
        }

        function test_typing_data() {
            return [
                { tag: "an address with dots", keys: "192.168.0.1", text: "192.168.0.1" },
                { tag: "a netmask, each dot confirming an advance", keys: "255.255.255.0",
                  text: "255.255.255.0" },
                { tag: "twelve digits advance by themselves", keys: "192168001001",
                  text: "192.168.1.001" },
                { tag: "letters are discarded", keys: "1a2b", text: "12..." },
            ]
        }

        function test_typing(data) {
            enter()
            type(data.keys)
            compare(editor.text, data.text)
        }

        function test_backspaceCrossesIntoThePreviousField() {
            enter()
            type("1921")
            compare(editor.text, "192.1..")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            wait(0)
            compare(editor.text, "19...")
        }

        function test_homeAndEndCrossTheFields() {
            editor.text = "1.2.3.4"
            enter()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_5)
            compare(editor.text, "1.2.3.45")
            keyClick(Qt.Key_Home)
            keyClick(Qt.Key_7)
            compare(editor.text, "71.2.3.45")
        }

        function test_tabOutReducesBeforeExited() {
            enter()
            type("1.2.3.300")
            var textAtExit = ""
            editor.exited.connect(function() { textAtExit = editor.text })
            keyClick(Qt.Key_Tab)
            wait(0)
            compare(editor.text, "1.2.3.44")
            compare(exitedSpy.count, 1)
            compare(textAtExit, "1.2.3.44")
            verify(after.activeFocus)
        }

        function test_arrowsCrossTheFields() {
            editor.text = "1.2.3.4"
            enter()
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Left) // before the 4
            keyClick(Qt.Key_Left) // into field 2, its caret where it was, as in the widget
            keyClick(Qt.Key_9)
            compare(editor.text, "1.2.93.4")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right) // out of field 2's end into field 3
            keyClick(Qt.Key_8)
            compare(editor.text, "1.2.93.84")
        }

        function test_clickOnField2FromOutsideEntersAtField0() {
            editor.text = "1.2.3.4"
            mouseClick(editor, editor.width * 0.6, editor.height / 2)
            wait(0)
            compare(enteredSpy.count, 1)
            keyClick(Qt.Key_7)
            compare(editor.text.split(".")[2], "3")
            verify(editor.text.split(".")[0].indexOf("7") >= 0)
        }

        function test_clicksAndDoubleClicksAreReported() {
            mouseClick(editor, editor.width * 0.6, editor.height / 2)
            wait(0)
            compare(clickedSpy.count, 1)
            mouseDoubleClickSequence(editor, editor.width * 0.6, editor.height / 2)
            compare(doubleClickedSpy.count, 1)
        }

        // Made, an editor says nothing on the console of the application it is in.
        function test_madeWithoutAWarning() {
            failOnWarning(/.*/)
            verify(createTemporaryQmlObject("import IPEdit; AddressField {}", top))
        }

        // A tap is a press and a release within the drag threshold and the long-press time,
        // by mouse or by touch (a virtual keyboard's device taps with touch); the second tap
        // of a double tap is the double click, not a second click.
        function test_tapsAreTheEditorsClicks_data() {
            var rows = []
            var parts = [ { name: "field2", what: "field" }, { name: "dot1", what: "dot" } ]
            for (var i = 0; i < parts.length; ++i) {
                var part = parts[i]
                rows.push({ tag: "a click on a " + part.what, part: part.name, touch: false,
                            taps: 1, clicks: 1 })
                rows.push({ tag: "a touch on a " + part.what, part: part.name, touch: true,
                            taps: 1, clicks: 1 })
                rows.push({ tag: "a double click on a " + part.what, part: part.name,
                            touch: false, taps: 2, clicks: 1 })
                rows.push({ tag: "a double touch on a " + part.what, part: part.name,
                            touch: true, taps: 2, clicks: 1 })
                rows.push({ tag: "a drag across a " + part.what + " is no click",
                            part: part.name, drag: true, clicks: 0 })
                rows.push({ tag: "a press held on a " + part.what + " is no click",
                            part: part.name, held: true, clicks: 0 })
            }
            return rows
        }

        function test_tapsAreTheEditorsClicks(data) {
            editor.text = "1.2.3.4"
            enter()
            // A "." typed by an earlier test may have asked that the next click on a field
            // go unreported: one click here takes that.
            mouseClick(findChild(editor, "field0"))
            clickedSpy.clear()
            var part = findChild(editor, data.part)
            if (data.drag) {
                mouseDrag(part, 1, part.height / 2, 20, 0)
            } else if (data.held) {
                mousePress(part)
                mouseRelease(part, part.width / 2, part.height / 2, Qt.LeftButton, Qt.NoModifier,
                             Qt.styleHints.mousePressAndHoldInterval + 100)
            }
            else if (data.taps === 2 && !data.touch)
                doubleClicker.doubleClick(part)
            else
                for (var i = 0; i < data.taps; ++i)
                    tap(part, data.touch)
            wait(0)
            compare(clickedSpy.count, data.clicks)
        }

        function test_dottedPasteWritesTheAddress() {
            enter()
            clipboardProbe.put("10.20.30.40")
            keySequence(StandardKey.Paste)
            compare(editor.text, "10.20.30.40")
        }

        function test_copyWithNothingSelectedCopiesTheAddress() {
            editor.text = "172.16.0.9"
            enter()
            keyClick(Qt.Key_End)
            clipboardProbe.put("")
            keySequence("Ctrl+C")
            compare(clipboardProbe.take(), "172.16.0.9")
        }

        function test_aBindingBeforeTheFieldsExistIsKept() {
            compare(writtenAtStart.text, "10.0.0.44")
        }

        // The style draws its focus look from the frame's active focus.
        function test_theFrameHasTheFocusWhileAFieldHasIt() {
            verify(!editor._frame.activeFocus)
            enter()
            verify(editor._frame.activeFocus)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            verify(editor._frame.activeFocus)
            after.forceActiveFocus()
            verify(!editor._frame.activeFocus)
        }

        function test_writers() {
            editor.text = "10.0.0.300"
            compare(editor.text, "10.0.0.44")
            editor.value = 0xC0A80001
            compare(editor.text, "192.168.0.1")
            compare(editor.value, 0xC0A80001)
            verify(editor.acceptableInput)
            editor.clear()
            verify(editor.blank)
            verify(!editor.acceptableInput)
            compare(editedSpy.count, 0)
        }

        function test_readOnlyRefusesTyping() {
            editor.text = "10.0.0.1"
            editor.readOnly = true
            enter()
            keyClick(Qt.Key_5)
            compare(editor.text, "10.0.0.1")
            editor.readOnly = false
        }

        // Declared, readOnly is set before the fields exist.
        function test_readOnlyFromTheStartRefusesEdits_data() {
            return [
                { tag: "a digit", key: "5" },
                { tag: "Backspace", key: "Backspace" },
                { tag: "Delete", key: "Del" },
                { tag: "cut", key: "Ctrl+X" },
            ]
        }

        function test_readOnlyFromTheStartRefusesEdits(data) {
            var form = createTemporaryObject(newForm, top, { x: 200, editorReadOnly: true })
            form.editor.text = "10.0.0.5"
            form.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Left)
            keySequence(data.key)
            compare(form.editor.text, "10.0.0.5")
        }

        function test_threeDigitsAdvanceAndSelectTheNextField() {
            editor.text = "1.168.3.4"
            enter()
            type("192")
            var field1 = findChild(editor, "field1")
            verify(field1.activeFocus)
            compare(field1.selectedText, "168")
            type("10")
            compare(editor.text, "192.10.3.4")
        }

        // A line edit selects its text when the keyboard brings the focus; a TextInput does not.
        function test_keyboardEntrySelectsTheFirstField_data() {
            return [
                { tag: "Tab from the item before", from: before, key: Qt.Key_Tab, modifiers: 0 },
                { tag: "Shift+Tab from the item after", from: after, key: Qt.Key_Backtab,
                  modifiers: Qt.ShiftModifier },
            ]
        }

        function test_keyboardEntrySelectsTheFirstField(data) {
            editor.text = "10.1.2.3"
            data.from.forceActiveFocus()
            wait(0)
            enteredSpy.clear()
            keyClick(data.key, data.modifiers)
            wait(0)
            var field0 = findChild(editor, "field0")
            verify(field0.activeFocus)
            compare(field0.selectedText, "10")
            compare(enteredSpy.count, 1)
        }

        function test_aClickEntrySelectsNothing() {
            editor.text = "10.1.2.3"
            mouseClick(editor, editor.width * 0.6, editor.height / 2)
            wait(0)
            compare(findChild(editor, "field0").selectedText, "")
        }

        function test_shiftInsertPastesTheAddress() {
            enter()
            clipboardProbe.put("10.20.30.40")
            keyClick(Qt.Key_Insert, Qt.ShiftModifier)
            compare(editor.text, "10.20.30.40")
        }

        function test_aScreenReaderReadsTheAddressAndItsOctets() {
            verify(accessibleReader.listen())
            editor.text = "10.1.2.3"
            compare(accessibleReader.role(editor), Accessible.EditableText)
            compare(accessibleReader.name(editor), "IP address")
            compare(accessibleReader.value(editor), "10.1.2.3")
            // Editable as a text field is; read-only only while the editor is.
            verify(!accessibleReader.isReadOnly(editor))
            editor.readOnly = true
            verify(accessibleReader.isReadOnly(editor))
            editor.readOnly = false
            // A screen reader reads the line of a text by its attribute runs.
            compare(accessibleReader.line(editor), "10.1.2.3")
            // The frame and the dots are left out: the four fields are all there is to read.
            compare(accessibleReader.childNames(editor),
                    ["Octet 1 of 4", "Octet 2 of 4", "Octet 3 of 4", "Octet 4 of 4"])
            var field2 = findChild(editor, "field2")
            compare(accessibleReader.value(field2), "2")
            compare(accessibleReader.description(field2), "Octet 3 of the IP address 10.1.2.3, 0 to 255")
            // The description follows the field's range, as a spin box's bounds.
            editor.setFieldRange(2, 1, 254)
            compare(accessibleReader.description(field2), "Octet 3 of the IP address 10.1.2.3, 1 to 254")
            editor.setFieldRange(2, 0, 255)
            verify(!accessibleReader.isReadOnly(field2))
            // Each field is read-only to a screen reader while the editor is.
            editor.readOnly = true
            verify(accessibleReader.isReadOnly(field2))
            editor.readOnly = false
            verify(!accessibleReader.isReadOnly(field2))
        }

        // Only the field that has the focus is focused, not the editor around it.
        function test_onlyTheFieldIsFocused() {
            enter()
            verify(accessibleReader.isFocused(findChild(editor, "field0")))
            verify(!accessibleReader.isFocused(editor))
        }

        // A TextInput announces no text change: the editor does, so a typed digit is echoed.
        // The field's description names the address, and its change is not told: a screen
        // reader would speak it with every digit.
        function test_screenReadersHearTheDigitsTypedAndErased() {
            editor.text = "10.1.2.3"
            enter()
            keyClick(Qt.Key_End)
            verify(accessibleReader.listen())
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_X)
            compare(accessibleReader.heardSinceLastAsked(),
                    ["removed Octet 4 of 4 3", "inserted Octet 4 of 4 7"])
            compare(accessibleReader.description(findChild(editor, "field3")),
                    "Octet 4 of the IP address 10.1.2.7, 0 to 255")
        }

        // The editor's accessible value is its text; its value property is the number.
        function test_aNewValueIsNoAccessibleValueChange() {
            verify(accessibleReader.listen())
            editor.value = 0x0A000001
            compare(editor.text, "10.0.0.1")
            var heard = accessibleReader.heardSinceLastAsked()
            verify(heard.indexOf("value changed IP address") < 0, heard)
        }

        function test_anAccessibleNameOfItsOwnWins() {
            compare(accessibleReader.name(named), "Gateway")
        }

        function test_theWidgetCatalogueTranslates() {
            // The texts come from the rules unit, which follows the change of language Qt
            // posts to the window, as the widget does.
            verify(accessibleReader.useLanguage("ko_KR"))
            tryVerify(function() { return accessibleReader.name(editor) === "IP 주소" })
            compare(accessibleReader.name(findChild(editor, "field0")), "옥텟 1/4")
            compare(accessibleReader.description(findChild(editor, "field1")),
                    "IP 주소의 2번째 옥텟, 0부터 255까지")
            accessibleReader.useLanguage("en")
            tryVerify(function() { return accessibleReader.name(editor) === "IP address" })
            compare(accessibleReader.name(findChild(editor, "field0")), "Octet 1 of 4")
        }

        // As widgets follow the language change Qt posts, with no call of the application's.
        function test_anExistingEditorFollowsANewLanguageWithoutRetranslate() {
            verify(accessibleReader.installLanguage("ko_KR"))
            tryVerify(function() { return accessibleReader.name(editor) === "IP 주소" })
            compare(accessibleReader.name(findChild(editor, "field3")), "옥텟 4/4")
            accessibleReader.installLanguage("en")
            tryVerify(function() { return accessibleReader.name(editor) === "IP address" })
        }

        function test_placeholderShowsOnePiecePerBlankField() {
            editor.placeholderText = " 192.168.1 "
            editor.text = "10..."
            var shown = []
            for (var i = 0; i < 4; ++i) {
                var piece = findChild(editor, "placeholder" + i)
                shown.push(piece.visible ? piece.text : "-")
            }
            compare(shown, ["-", "168", "1", ""])
            editor.placeholderText = ""
        }

        function test_refusedInputIsReported_data() {
            return [
                { tag: "a letter", text: "...", keys: "1a", rejected: 1 },
                { tag: "a digit before a full field's text", text: "192...", keys: "5",
                  rejected: 1 },
                { tag: "a dot confirming an advance is no refusal", text: "...", keys: "123.4",
                  rejected: 0 },
                { tag: "a dot in the last field", text: "...", keys: "1.2.3.4.", rejected: 1 },
            ]
        }

        function test_refusedInputIsReported(data) {
            editor.text = data.text
            enter()
            keyClick(Qt.Key_Home) // the caret at the start, nothing selected
            type(data.keys)
            compare(rejectedSpy.count, data.rejected)
        }

        function test_keypadCommaIsADot() {
            enter()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_Comma, Qt.KeypadModifier)
            keyClick(Qt.Key_2)
            compare(editor.text, "1.2..")
        }

        // A settings form: the keyboard brings the focus in and the typed address replaces
        // whatever the editor held.
        function test_keyboardEntryTypesOverTheAddress_data() {
            return [
                { tag: "Tab from the control before, then 7 over 10.0.0.1", from: "before",
                  key: Qt.Key_Tab, modifiers: Qt.NoModifier, written: "10.0.0.1", keys: "7",
                  text: "7.0.0.1" },
                { tag: "Shift+Tab from the control after, then 7 over 10.0.0.1", from: "after",
                  key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, written: "10.0.0.1",
                  keys: "7", text: "7.0.0.1" },
                { tag: "Tab into a new editor, then 192.168.0.1", from: "before",
                  key: Qt.Key_Tab, modifiers: Qt.NoModifier, written: null,
                  keys: "192.168.0.1", text: "192.168.0.1" },
                { tag: "Tab into an editor written 0.0.0.0, then 192.168.0.1", from: "before",
                  key: Qt.Key_Tab, modifiers: Qt.NoModifier, written: "0.0.0.0",
                  keys: "192.168.0.1", text: "192.168.0.1" },
            ]
        }

        function test_keyboardEntryTypesOverTheAddress(data) {
            var form = createTemporaryObject(newForm, top, { x: 200 })
            if (data.written !== null)
                form.editor.text = data.written
            form[data.from].forceActiveFocus()
            wait(0)
            keyClick(data.key, data.modifiers)
            wait(0)
            type(data.keys)
            compare(form.editor.text, data.text)
        }

        function test_comingBackByShiftTabSelectsTheFirstFieldAgain() {
            enter()
            type("1.2.3.4")
            keyClick(Qt.Key_Tab)
            verify(after.activeFocus)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            keyClick(Qt.Key_9)
            compare(editor.text, "9.2.3.4")
        }

        // As a TextField starts empty and shows its placeholder.
        function test_aNewEditorIsBlankAndShowsItsPlaceholder() {
            var form = createTemporaryObject(newForm, top, { x: 200 })
            form.editor.placeholderText = "192.168.1.1"
            compare(form.editor.text, "...")
            verify(form.editor.blank)
            var shown = []
            for (var i = 0; i < 4; ++i) {
                var piece = findChild(form.editor, "placeholder" + i)
                shown.push(piece.visible ? piece.text : "-")
            }
            compare(shown, ["192", "168", "1", "1"])
        }

        function test_aPlaceholderDeclaredWithTheEditorIsShown() {
            var declared = createTemporaryObject(declaredPlaceholder, top, { x: 200, y: 160 })
            var shown = []
            for (var i = 0; i < 4; ++i) {
                var piece = findChild(declared, "placeholder" + i)
                shown.push(piece && piece.visible ? piece.text : "-")
            }
            compare(shown, ["10", "0", "0", "1"])
        }

        function test_ctrlVIntoAField_data() {
            return [
                { tag: "letters change nothing and are refused once", clipboard: "abc",
                  text: "10.0.0.5", rejected: 1 },
                { tag: "an address of three pieces empties the last field", clipboard: "1.2.3",
                  text: "1.2.3.", rejected: 0 },
            ]
        }

        function test_ctrlVIntoAField(data) {
            editor.text = "10.0.0.5"
            enter()
            clipboardProbe.put(data.clipboard)
            keySequence("Ctrl+V")
            compare(editor.text, data.text)
            compare(rejectedSpy.count, data.rejected)
        }

        function test_ctrlZAfterAPastedAddress_data() {
            return [
                { tag: "right after it gives the old address back", keys: "",
                  text: "10.0.0.5" },
                { tag: "after a digit typed since undoes that digit alone", keys: "7",
                  text: "1.2.3." },
            ]
        }

        function test_ctrlZAfterAPastedAddress(data) {
            editor.text = "10.0.0.5"
            enter()
            clipboardProbe.put("1.2.3")
            keySequence("Ctrl+V")
            compare(editor.text, "1.2.3.")
            type(data.keys)
            keySequence("Ctrl+Z")
            compare(editor.text, data.text)
        }

        // Every write made before the fields exist counts, in the order made, as setValue()
        // then setText() on the widget.
        function test_earlyWritesAreAppliedInOrder() {
            var bound = createTemporaryObject(valueBound, top, { x: 200, y: 160, text: "5.6" })
            compare(bound.text, "5.6.3.4")
        }

        function test_fieldRangesAsOnTheWidget() {
            var form = createTemporaryObject(newForm, top, { x: 200 })
            var field = form.editor
            compare(field.fieldMinimum(3), 0)
            compare(field.fieldMaximum(3), 255)
            field.text = "192.168.0.255"
            verify(field.acceptableInput)
            field.setFieldRange(3, 1, 254)
            compare(field.fieldMinimum(3), 1)
            compare(field.fieldMaximum(3), 254)
            verify(!field.acceptableInput)
            // A field left is clamped into its range.
            form.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_End)
            form.after.forceActiveFocus()
            // A program's focus move is reported, and the field left reduced, from the event loop.
            tryCompare(field, "text", "192.168.0.254")
            verify(field.acceptableInput)
            // Indexes outside the four fields are ignored.
            field.setFieldRange(7, 1, 2)
            compare(field.fieldMinimum(7), 0)
            compare(field.fieldMaximum(-1), 255)
        }

        // The same keys as the widget's rows: what a line edit would insert but no octet holds.
        function test_keysThatTypeNoOctet_data() {
            return [
                { tag: "Alt+a", field: 1, home: false, key: Qt.Key_A,
                  modifiers: Qt.AltModifier, text: "a", result: "1.12.5.40", rejected: 1 },
                { tag: "Ctrl+Alt+q", field: 1, home: false, key: Qt.Key_Q,
                  modifiers: Qt.ControlModifier | Qt.AltModifier, text: "q",
                  result: "1.12.5.40", rejected: 1 },
                { tag: "Home then Alt+7", field: 2, home: true, key: Qt.Key_7,
                  modifiers: Qt.AltModifier, text: "7", result: "1.12.5.40", rejected: 1 },
                { tag: "a left-to-right mark", field: 1, home: false, key: 0,
                  modifiers: Qt.NoModifier, text: "\u200E", result: "1.12.5.40", rejected: 1 },
                { tag: "an emoji where it would fit", field: 0, home: false, key: 0,
                  modifiers: Qt.NoModifier, text: "\uD83D\uDE00", result: "1.12.5.40",
                  rejected: 1 },
                { tag: "one event of two digits: the third digit advances, the fourth goes on",
                  field: 1, home: false, key: 0, modifiers: Qt.NoModifier, text: "34",
                  result: "1.123.4.40", rejected: 0 },
                { tag: "one event of two digits in field 3: the fourth digit is refused",
                  field: 3, home: false, key: 0, modifiers: Qt.NoModifier, text: "34",
                  result: "1.12.5.403", rejected: 1 },
            ]
        }

        function test_keysThatTypeNoOctet(data) {
            editor.text = "1.12.5.40"
            enter()
            for (var i = 0; i < data.field; ++i)
                keyClick(Qt.Key_Tab)
            var field = findChild(editor, "field" + data.field)
            verify(field.activeFocus)
            field.cursorPosition = field.text.length
            rejectedSpy.clear()
            if (data.home) {
                keyClick(Qt.Key_Home)
                verify(findChild(editor, "field0").activeFocus)
            }
            keySender.click(editor, data.key === 0 ? Qt.Key_unknown : data.key, data.modifiers,
                            data.text)
            wait(0)
            compare(editor.text, data.result)
            compare(rejectedSpy.count, data.rejected)
        }

        // As a line edit's paste over a selection: one change, to the final text.
        function test_ctrlVOverASelectionIsOneChange() {
            editor.text = "66.181.103.35"
            enter()
            keyClick(Qt.Key_End)
            keySequence("Ctrl+A")
            clipboardProbe.put("496")
            textSpy.clear()
            var texts = []
            var record = function() { texts.push(editor.text) }
            editor.textChanged.connect(record)
            keySequence("Ctrl+V")
            editor.textChanged.disconnect(record)
            compare(editor.text, "66.181.103.496")
            compare(texts, ["66.181.103.496"])
        }

        // Read-only from the start or made so later: the edit is refused and reported once.
        function test_readOnlyRefusesDeleteAndCut_data() {
            return [
                { tag: "Delete, declared read-only", declared: true, key: "Del" },
                { tag: "Ctrl+X, declared read-only", declared: true, key: "Ctrl+X" },
                { tag: "Delete, made read-only after creation", declared: false, key: "Del" },
                { tag: "Ctrl+X, made read-only after creation", declared: false, key: "Ctrl+X" },
            ]
        }

        function test_readOnlyRefusesDeleteAndCut(data) {
            var form = createTemporaryObject(newForm, top,
                                             { x: 200, editorReadOnly: data.declared })
            form.editor.text = "10.0.0.5"
            if (!data.declared)
                form.editor.readOnly = true
            var rejected = createTemporaryObject(spyComponent, top,
                                                 { target: form.editor,
                                                   signalName: "inputRejected" })
            form.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Home)
            // Field 0 selected, for the cut to have something to take.
            findChild(form.editor, "field0").selectAll()
            keySequence(data.key)
            compare(form.editor.text, "10.0.0.5")
            compare(rejected.count, 1)
        }

        // As in the widget: the focus lent to another window, a popup or a menu bar comes
        // back, the field was never left.
        function test_focusLentForAMomentLeavesNothing_data() {
            return [
                { tag: "the window loses its activation and gets it back", lend: "window" },
                { tag: "a popup takes the focus, closes and the editor gets it back",
                  lend: "popup" },
                { tag: "the menu bar takes the focus and gives it back", lend: "menuBar" },
            ]
        }

        function test_focusLentForAMomentLeavesNothing(data) {
            enter()
            type("1.2.3.300") // a writer would store 44 already
            keyClick(Qt.Key_Left)
            var field3 = findChild(editor, "field3")
            verify(field3.activeFocus)
            compare(field3.cursorPosition, 2)
            enteredSpy.clear()
            var window = top.Window.window
            if (data.lend === "window") {
                otherWindow.show()
                otherWindow.requestActivate()
                // The other window is transient for this one, which counts as active still.
                tryVerify(function() { return window.activeFocusItem === null })
                window.requestActivate()
                tryVerify(function() { return window.activeFocusItem !== null })
                otherWindow.hide()
            } else if (data.lend === "popup") {
                popup.open()
                tryVerify(function() { return popup.opened && !field3.activeFocus })
                popup.close()
                tryVerify(function() { return !popup.visible })
                wait(0)
                // Qt 6.4's popup leaves the focus to the window: the application gives it back.
                compare(window.activeFocusItem, window.contentItem)
                editor.forceActiveFocus()
            } else {
                menuBarStandIn.forceActiveFocus(Qt.MenuBarFocusReason)
                verify(!field3.activeFocus)
                editor.forceActiveFocus(Qt.MenuBarFocusReason)
            }
            wait(0) // anything the editor would report late has come
            verify(field3.activeFocus)
            compare(field3.cursorPosition, 2)
            compare(editor.text, "1.2.3.300")
            compare(exitedSpy.count, 0)
            compare(enteredSpy.count, 0)
            compare(finishedSpy.count, 0)
        }

        // The focus lent that way moves on to another control instead of coming back.
        function test_focusLentThatMovesOnLeavesTheField_data() {
            return [
                { tag: "the inactive window moves its focus to the control after",
                  lend: "window" },
                { tag: "the popup's focus moves on to the control after", lend: "popup" },
            ]
        }

        function test_focusLentThatMovesOnLeavesTheField(data) {
            enter()
            type("1.2.3.300")
            var window = top.Window.window
            if (data.lend === "window") {
                otherWindow.show()
                otherWindow.requestActivate()
                tryVerify(function() { return window.activeFocusItem === null })
                after.forceActiveFocus()
                compare(exitedSpy.count, 0)
                window.requestActivate()
                tryVerify(function() { return window.activeFocusItem !== null })
                otherWindow.hide()
            } else {
                popup.open()
                tryVerify(function() { return popup.opened })
                after.forceActiveFocus()
                popup.close()
                tryVerify(function() { return !popup.visible })
            }
            verify(after.activeFocus)
            tryCompare(exitedSpy, "count", 1)
            compare(finishedSpy.count, 1)
            compare(editor.text, "1.2.3.44")
        }

        function test_tabBackInRightAfterLeavingEntersAtOnce() {
            enter()
            before.forceActiveFocus()
            enteredSpy.clear()
            keyClick(Qt.Key_Tab)
            compare(enteredSpy.count, 1)
            compare(exitedSpy.count, 1)
            verify(findChild(editor, "field0").activeFocus)
        }

        // A press would give the focus to the field under it; the editor is entered at field 0
        // before the click is over, and a key typed at once goes there.
        function test_clickFromOutsideEntersField0AtOnce_data() {
            return [
                { tag: "a click on field 2", field: "field2" },
                { tag: "a click on field 3", field: "field3" },
            ]
        }

        function test_clickFromOutsideEntersField0AtOnce(data) {
            editor.text = "1.2.3.4"
            var target = findChild(editor, data.field)
            mouseClick(target, target.width / 2, target.height / 2)
            compare(enteredSpy.count, 1)
            verify(findChild(editor, "field0").activeFocus)
            typist.typeAtOnce(top.Window.window, ["7"])
            compare(editor.text.split(".")[2], "3")
            compare(editor.text.split(".")[3], "4")
            verify(editor.text.split(".")[0].indexOf("7") >= 0, editor.text)
        }

        // Left from field 3, the editor is entered again at field 0, and a key typed at once
        // goes there.
        function test_aProgramEntersAtField0AfterLeavingFromField3_data() {
            return [
                { tag: "the focus given to the editor", target: "editor" },
                { tag: "the focus given to field 2", target: "field2" },
            ]
        }

        function test_aProgramEntersAtField0AfterLeavingFromField3(data) {
            editor.text = "1.2.3.4"
            enter()
            keyClick(Qt.Key_End)
            after.forceActiveFocus()
            wait(0)
            enteredSpy.clear()
            var target = data.target === "editor" ? editor : findChild(editor, data.target)
            target.forceActiveFocus()
            typist.typeAtOnce(top.Window.window, ["7"])
            // A program's entry leaves field 0's caret where it was.
            compare(editor.text.split(".").slice(1), ["2", "3", "4"])
            verify(editor.text.split(".")[0].indexOf("7") >= 0, editor.text)
            verify(findChild(editor, "field0").activeFocus)
            wait(0)
            compare(enteredSpy.count, 1)
        }

        // Keys typed faster than the event loop turns, as a real keyboard delivers them.
        function test_keysTypedAtOnceAfterEntering_data() {
            return [
                { tag: "Shift+Tab from the control after, then 5.6 into a new editor",
                  from: "after", written: null,
                  keys: [{ key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier }, "5", ".", "6"],
                  text: "5.6.." },
                { tag: "Shift+Tab from the control after, then 5.6 over 10.0.0.1",
                  from: "after", written: "10.0.0.1",
                  keys: [{ key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier }, "5", ".", "6"],
                  text: "5.6.0.1" },
                { tag: "Tab from the control before, then 5.6 into a new editor",
                  from: "before", written: null,
                  keys: [{ key: Qt.Key_Tab }, "5", ".", "6"], text: "5.6.." },
            ]
        }

        function test_keysTypedAtOnceAfterEntering(data) {
            var form = createTemporaryObject(newForm, top, { x: 200 })
            if (data.written !== null)
                form.editor.text = data.written
            form[data.from].forceActiveFocus()
            wait(0)
            typist.typeAtOnce(top.Window.window, data.keys)
            compare(form.editor.text, data.text)
        }

        // Qt Quick cannot reparent an item while it delivers a focus change, and moving an
        // item that has the focus is one: the editor reports what leaving it changed once the
        // focus has moved.
        function test_aHandlerMayMoveTheEditorWhenItsLeavingChangesTheText_data() {
            return [
                { tag: "left by Tab", leave: "tab" },
                { tag: "left by a click on the control after", leave: "click" },
                { tag: "left by a program's focus elsewhere", leave: "program" },
                { tag: "left as a program moves it", leave: "move" },
            ]
        }

        function test_aHandlerMayMoveTheEditorWhenItsLeavingChangesTheText(data) {
            var form = createTemporaryObject(newForm, top, { x: 200 })
            var moved = form.editor
            form.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            type("1.2.3.300")
            verify(findChild(moved, "field3").activeFocus)
            var textAtMove = ""
            moved.textChanged.connect(function() {
                if (moved.parent !== elsewhere) {
                    textAtMove = moved.text
                    moved.parent = elsewhere
                }
            })
            if (data.leave === "tab")
                keyClick(Qt.Key_Tab)
            else if (data.leave === "click")
                mouseClick(form.after, 5, 5)
            else if (data.leave === "program")
                form.after.forceActiveFocus()
            else
                moved.parent = firstMove
            tryCompare(moved, "parent", elsewhere)
            compare(textAtMove, "1.2.3.44")
            var count = 0
            for (var i = 0; i < elsewhere.children.length; ++i)
                count += elsewhere.children[i] === moved ? 1 : 0
            compare(count, 1)
            compare(firstMove.children.length, 0)
            for (var j = 0; j < form.children.length; ++j)
                verify(form.children[j] !== moved)
            moved.destroy()
            tryCompare(elsewhere.children, "length", 0)
            waitForRendering(top)
        }

        function focusedFieldOf(item) {
            for (var i = 0; i < 4; ++i) {
                if (findChild(item, "field" + i).activeFocus)
                    return i
            }
            return -1
        }

        // An input method's commits, sent to the field that has the focus by then.
        function test_inputMethodCommitsAreTyped_data() {
            return [
                { tag: "an address in one commit fills the fields", start: "blank",
                  commits: ["192.168.0.1"], text: "192.168.0.1", focus: 3, rejected: 0,
                  edited: 8 },
                { tag: "letters are refused and reported", start: "blank", commits: ["abc"],
                  text: "...", focus: 0, rejected: 3, edited: 0 },
                { tag: "a fourth digit carries on, the field left reduced", start: "blank",
                  commits: ["9999"], text: "231.9..", focus: 1, rejected: 0, edited: 5 },
                { tag: "digits into a full field are refused", start: "123...",
                  caretAtEnd: true, commits: ["45"], text: "123...", focus: 0, rejected: 2,
                  edited: 0 },
                { tag: "one character a commit, the dot jumping", start: "blank",
                  commits: ["1", ".", "2"], text: "1.2..", focus: 1, rejected: 0, edited: 2 },
                { tag: "a minus sign is refused, the digit typed", start: "blank",
                  commits: ["-5"], text: "5...", focus: 0, rejected: 1, edited: 1 },
                { tag: "a commit replaces the selection, its dot jumping on",
                  start: "123.2.3.4", commits: ["7.5"], text: "7.5.3.4", focus: 1,
                  rejected: 0, edited: 2 },
                { tag: "read-only refuses the commit and reports it", start: "1.2.3.4",
                  caretAtEnd: true, readOnly: true, commits: ["5"], text: "1.2.3.4", focus: 0,
                  rejected: 1, edited: 0 },
            ]
        }

        function test_inputMethodCommitsAreTyped(data) {
            if (data.start === "blank")
                editor.clear()
            else
                editor.text = data.start
            editor.readOnly = !!data.readOnly
            enter() // field 0's text selected
            var field0 = findChild(editor, "field0")
            if (data.caretAtEnd)
                field0.cursorPosition = field0.text.length
            for (var i = 0; i < data.commits.length; ++i) {
                inputMethod.commit(editor, data.commits[i])
                for (var f = 0; f < 4; ++f)
                    verify(findChild(editor, "field" + f).text.length <= 3)
            }
            editor.readOnly = false
            compare(editor.text, data.text)
            compare(focusedFieldOf(editor), data.focus)
            compare(rejectedSpy.count, data.rejected)
            compare(editedSpy.count, data.edited)
        }

        function test_aPreeditIsNoPartOfTheAddress() {
            editor.text = "1.2.3.4"
            enter()
            var field0 = findChild(editor, "field0")
            field0.cursorPosition = 1
            textSpy.clear()
            inputMethod.commit(editor, "", "23")
            compare(editor.text, "1.2.3.4")
            compare(field0.text, "1")
            compare(textSpy.count, 0)
            // Not shown either: the field would show "123" where only "1" stands.
            compare(field0.preeditText, "")
            inputMethod.commit(editor, "23")
            compare(editor.text, "123.2.3.4")
        }

        function test_aCommitReachesNoHiddenOrDisabledEditor_data() {
            return [ { tag: "hidden", hidden: true }, { tag: "disabled", hidden: false } ]
        }

        function test_aCommitReachesNoHiddenOrDisabledEditor(data) {
            editor.text = "1.2.3.4"
            enter()
            var field0 = findChild(editor, "field0")
            field0.cursorPosition = 1
            if (data.hidden)
                editor.visible = false
            else
                editor.enabled = false
            textSpy.clear()
            inputMethod.send(field0, "5")
            var text = editor.text
            editor.visible = true
            editor.enabled = true
            compare(text, "1.2.3.4")
            compare(textSpy.count, 0)
            compare(rejectedSpy.count, 0)
        }

        // A read-only field neither edits nor asks an input method for text, declared or not.
        function test_theFieldsFollowReadOnly() {
            var form = createTemporaryObject(newForm, top, { x: 200, editorReadOnly: true })
            for (var i = 0; i < 4; ++i) {
                var field = findChild(form.editor, "field" + i)
                verify(field.readOnly)
                verify(!inputMethod.enabled(field))
            }
            form.editor.readOnly = false
            for (i = 0; i < 4; ++i) {
                field = findChild(form.editor, "field" + i)
                verify(!field.readOnly)
                verify(inputMethod.enabled(field))
            }
        }

        // Users of the module see AddressField only; its helpers live in an internal module.
        function test_importIPEditOffersOnlyAddressField_data() {
            return [
                { tag: "AddressField", type: "AddressField", loads: true },
                { tag: "AddressFieldRules", type: "AddressFieldRules", loads: false },
            ]
        }

        function test_importIPEditOffersOnlyAddressField(data) {
            var made = null
            try {
                made = Qt.createQmlObject("import IPEdit; " + data.type + " {}", top)
            } catch (error) {
            }
            compare(made !== null, data.loads)
            if (made)
                made.destroy()
        }

        // WCAG 2.5.8: a pointer target at least 24 by 24 px, at scale 1 with the default font.
        function test_fieldsAreTargetsOf24PxAtLeast() {
            for (var i = 0; i < 4; ++i) {
                var field = findChild(editor, "field" + i)
                verify(field.width >= 24, "field " + i + " is " + field.width + " px wide")
                verify(field.height >= 24, "field " + i + " is " + field.height + " px high")
            }
        }

        function tap(item, byTouch) {
            if (!byTouch) {
                mouseClick(item)
                return
            }
            var touch = touchEvent(item)
            touch.press(0, item, item.width / 2, item.height / 2).commit()
            touch.release(0, item, item.width / 2, item.height / 2).commit()
        }

        function test_aTapOnADotFocusesTheFieldAfterIt_data() {
            var rows = []
            for (var dot = 0; dot < 3; ++dot) {
                rows.push({ tag: "a click on dot " + dot, dot: dot, touch: false })
                rows.push({ tag: "a touch on dot " + dot, dot: dot, touch: true })
            }
            return rows
        }

        function test_aTapOnADotFocusesTheFieldAfterIt(data) {
            editor.text = "1.2.3.4"
            enter()
            tap(findChild(editor, "dot" + data.dot), data.touch)
            wait(0)
            var next = findChild(editor, "field" + (data.dot + 1))
            verify(next.activeFocus)
            compare(enteredSpy.count, 1)
            compare(exitedSpy.count, 0)
            // The caret stands where the dot is, before the field's digits.
            keyClick(Qt.Key_9)
            compare(next.text, "9" + (data.dot + 2))
        }

        // Entry from outside lands in field 0, whatever part is tapped.
        function test_aTapOnADotFromOutsideEntersField0_data() {
            return [ { tag: "a click", touch: false }, { tag: "a touch", touch: true } ]
        }

        function test_aTapOnADotFromOutsideEntersField0(data) {
            editor.text = "1.2.3.4"
            tap(findChild(editor, "dot" + 1), data.touch)
            wait(0)
            verify(findChild(editor, "field0").activeFocus)
            compare(enteredSpy.count, 1)
        }

        function test_fieldsAskForANumberKeyboard() {
            var expected = Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                           | Qt.ImhNoAutoUppercase
            for (var i = 0; i < 4; ++i) {
                var field = findChild(editor, "field" + i)
                compare(inputMethod.hints(field), expected)
                verify(inputMethod.enabled(field))
            }
        }
    }
}
