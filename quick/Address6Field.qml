// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import IPEdit.impl

// An IPv6 address editor: one text field with the keyboard behaviour of the qIPv6Edit widget,
// from the same rules.
FocusScope {
    id: root

    // Written: the RFC 5952 form of a valid address, any other text as given.
    property alias text: rules.text
    readonly property alias acceptableInput: rules.acceptableInput
    readonly property alias blank: rules.blank
    property alias readOnly: rules.readOnly
    // Whether "%" and a zone id ("fe80::1%eth0") may follow the address; false by default.
    property alias allowZone: rules.allowZone
    property alias placeholderText: field.placeholderText

    signal textEdited()
    // The focus left the field, or Enter was pressed, once the text has its canonical form.
    signal editingFinished()
    // A typed or committed character, or a paste, refused.
    signal inputRejected()

    function clear() { rules.clear() }

    // Qt ties an alias to its target's change signal only when the alias is first read or a
    // QML handler connects to it: read once here, a connection from C++ (QObject::connect, a
    // QSignalSpy) hears every change from the start.
    Component.onCompleted: [text, acceptableInput, blank, readOnly, allowZone, placeholderText]

    implicitWidth: Math.max(field.implicitWidth,
                            metrics.advanceWidth + field.leftPadding + field.rightPadding)
    implicitHeight: field.implicitHeight

    // The field is what a screen reader reads; a name given to the editor is its name.
    Accessible.ignored: true
    Accessible.name: qsTranslate("qIPv6Edit", "IPv6 address")
    Accessible.description: qsTranslate("qIPv6Edit", "IPv6 address, such as 2001:db8::1")

    Address6FieldRules {
        id: rules
        onTextEdited: root.textEdited()
        onEditingFinished: root.editingFinished()
        onRejected: root.inputRejected()
    }

    TextField {
        id: field
        objectName: "field"
        anchors.fill: parent
        focus: true
        selectByMouse: true
        readOnly: rules.readOnly
        Accessible.name: root.Accessible.name
        Accessible.description: root.Accessible.description
        // A TextField gives its placeholder as the description once a screen reader comes.
        Accessible.onDescriptionChanged: {
            if (Accessible.description !== root.Accessible.description)
                Accessible.description = Qt.binding(() => root.Accessible.description)
        }
        Keys.onPressed: (event) => {
            event.accepted = rules.keyPressed(event.key, event.text, event.modifiers)
        }
        onTextChanged: rules.fieldTextChanged(text)
        Component.onCompleted: rules.setField(field)
    }

    // A TextField takes no drops: a text dropped on it goes the way of a paste, where it
    // lands, and copies.
    DropArea {
        anchors.fill: field
        onEntered: (drag) => { drag.accepted = drag.hasText }
        onDropped: (drop) => {
            if (!drop.hasText)
                return
            rules.drop(drop.text, field.positionAt(drop.x, drop.y))
            drop.accept(Qt.CopyAction)
        }
    }

    TextMetrics {
        id: metrics
        font: field.font
        // Eight groups of a wide hex digit: "f" is narrow in most fonts.
        text: "dddd:dddd:dddd:dddd:dddd:dddd:dddd:dddd"
    }
}
