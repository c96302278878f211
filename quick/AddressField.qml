// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import IPEdit.impl

// An IPv4 address editor: four octet fields with dots between them in one text field frame,
// with the keyboard behaviour of the qIPEdit widget, from the same rules. The root, a focus
// scope, is read by screen readers as the widget is.
AddressFieldItem {
    id: root

    // "..." until something is written: blank, as a TextField starts empty.
    property alias text: rules.text
    property alias value: rules.value
    readonly property alias acceptableInput: rules.acceptableInput
    readonly property alias blank: rules.blank
    property alias readOnly: rules.readOnly
    property string placeholderText

    signal textEdited()
    signal editingFinished()
    signal entered()
    signal exited()
    signal doubleClicked()
    // A key or a pasted text refused: a letter, a digit with no room, a "." in the last field,
    // anything typed while read-only.
    signal inputRejected()

    function clear() { rules.clear() }
    // The numbers a field accepts, 0 to 255 by default; a field left is clamped into its
    // range after its reduction, and acceptableInput checks the ranges.
    function setFieldRange(field, minimum, maximum) { rules.setFieldRange(field, minimum, maximum) }
    function fieldMinimum(field) { return rules.fieldMinimum(field) }
    function fieldMaximum(field) { return rules.fieldMaximum(field) }

    // The fields are all made by now: one handler here gives them to the rules, where one in
    // each field cost every field an attached object and a handler of its own.
    Component.onCompleted: {
        rules.setField(0, field0)
        rules.setField(1, field1)
        rules.setField(2, field2)
        rules.setField(3, field3)
        rules.setFrame(frame)
        frame.parent = root
        rules.setEditor(root)
        // Qt ties an alias to its target's change signal only when the alias is first read
        // or a QML handler connects to it: read once here, a connection from C++ or Python
        // hears every change from the start.
        void [text, value, acceptableInput, blank, readOnly]
    }

    // The focus given to the editor itself (focus: true, forceActiveFocus()) goes on to a field.
    onActiveFocusChanged: if (activeFocus) rules.focusAField()

    implicitWidth: Math.max(frame.implicitWidth, fields.implicitWidth + frame.leftPadding + frame.rightPadding)
    implicitHeight: Math.max(frame.implicitHeight,
                             fields.implicitHeight + frame.topPadding + frame.bottomPadding)
    // As the widget: an address read as one text, the fields being where it is edited, with
    // the widget's texts from the rules. The root's own accessible interface reads the address
    // as its text and value, and its state from readOnly.
    Accessible.role: Accessible.EditableText
    Accessible.name: rules.accessibleName
    Accessible.description: rules.accessibleDescription

    AddressFieldRules {
        id: rules
        onTextEdited: root.textEdited()
        onEditingFinished: root.editingFinished()
        onEntered: root.entered()
        onExited: root.exited()
        onDoubleClicked: root.doubleClicked()
        onRejected: root.inputRejected()
    }

    // The style's own text field draws the frame, focus look included: the fields sit inside
    // it, and made a focus scope it has the active focus while one of them has it. Qt makes an
    // item a focus scope only out of a window, so the frame enters the editor after that.
    property TextField _frame: TextField {
        id: frame
        anchors.fill: parent
        readOnly: true
        activeFocusOnTab: false
        focus: true
        enabled: root.enabled
        Accessible.ignored: true

        // Written out rather than repeated: a Repeater and its delegates' rows cost more to
        // make and hold than the fields themselves. The fourth dot of the widget has no
        // counterpart here.
        Row {
            id: fields
            anchors.centerIn: parent
            // What tells the fields apart is written here as plain values: a binding on the
            // index would cost each field one more to make.
            OctetField {
                id: field0
                index: 0
                objectName: "field0"
                activeFocusOnTab: true
                focus: true
            }
            Dot { id: dot0; objectName: "dot0" }
            OctetField { id: field1; index: 1; objectName: "field1" }
            Dot { objectName: "dot1" }
            OctetField { id: field2; index: 2; objectName: "field2" }
            Dot { objectName: "dot2" }
            OctetField { id: field3; index: 3; objectName: "field3" }
        }

        // The placeholder's pieces, each over its field while that field is empty: made only
        // once the editor has a placeholder, in a row laid out as the fields are. Made on
        // demand rather than through a Loader, which every editor would pay for.
        Component {
            id: placeholderPieces
            Row {
                anchors.fill: fields
                Repeater {
                    model: 4
                    Row {
                        required property int index
                        Text {
                            objectName: "placeholder" + index
                            width: root._fields[index].width
                            height: root._fields[index].height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: rules.placeholderPiece(root.placeholderText, index)
                            visible: root._fields[index].text.length === 0
                            color: frame.placeholderTextColor
                            font: frame.font
                            Accessible.ignored: true
                        }
                        // Where the dot is.
                        Item {
                            width: index < 3 ? dot0.width : 0
                            height: 1
                        }
                    }
                }
            }
        }
    }

    // A placeholder declared with the editor arrives here too, as a change.
    property Item _placeholder: null
    onPlaceholderTextChanged: {
        if (placeholderText.length > 0 && !_placeholder)
            _placeholder = placeholderPieces.createObject(frame)
    }

    // What the rules do to a field; one listener for the four.
    readonly property var _fields: [field0, field1, field2, field3]
    Connections {
        target: rules
        function onWriteRequested(i, text) {
            root._fields[i].text = text
            root._fields[i].cursorPosition = 0
        }
        function onCursorRequested(i, position) { root._fields[i].cursorPosition = position }
        function onSelectionRequested(i, start, end) { root._fields[i].select(start, end) }
        function onRemovalRequested(i, start, end) { root._fields[i].remove(start, end) }
        function onInsertionRequested(i, position, text) {
            root._fields[i].insert(position, text)
        }
    }

    // One octet field; the rules know it by its index.
    component OctetField: TextInput {
        required property int index
        // At least 24 px each way, a pointer target's least (WCAG 2.5.8).
        width: Math.max(metrics.advanceWidth + 8, 24)
        height: Math.max(implicitHeight, 24)
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        color: frame.color
        selectionColor: frame.selectionColor
        selectedTextColor: frame.selectedTextColor
        font: frame.font
        // The first is the Tab stop; the others are Tab stops while the editor has the focus
        // (the rules).
        activeFocusOnTab: false
        selectByMouse: true
        // The rules refuse edits while read-only; the field follows them so
        // that it neither edits nor asks an input method for text then.
        readOnly: rules.readOnly
        // Its name, description and read-only state come from the rules.
        Accessible.role: Accessible.EditableText
        Keys.onPressed: (event) => {
            event.accepted = rules.keyPressed(index, event.key, event.text,
                                              event.modifiers)
        }
        onTextEdited: rules.edited(index)
        onActiveFocusChanged: rules.focusChanged(index, activeFocus)
    }

    // The dot after a field; a Text item has no accessible object of its own, so a screen
    // reader meets only the fields. A tap on it, which the root sees as it sees the taps on
    // the fields, gives the field after it the focus and is one of the editor's clicks.
    component Dot: Text {
        text: "."
        height: field0.height
        verticalAlignment: Text.AlignVCenter
        color: frame.color
        font: frame.font
    }

    TextMetrics {
        id: metrics
        font: frame.font
        text: "000"
    }
}
