// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import IPEdit.impl

// A network editor: an address editor (AddressField for IPv4, Address6Field for IPv6), a "/"
// and a prefix field, with the keyboard behaviour of the qIPNetworkEdit widget, from the same
// rules. The prefix field takes a prefix length, and for IPv4 a netmask that becomes one;
// "/" typed in the address moves on to it.
FocusScope {
    id: root

    enum Family { IPv4, IPv6 }

    // Changing it brings the other address editor, empty (but for a text written with it as
    // the editor is made); a prefix length that fits the new family stays, the locked network
    // goes.
    property alias family: rules.family
    // The address, "/" and the prefix ("192.168.1.10/24"). Written, "address/prefix" or
    // "address/netmask" fills both fields; a text without "/" is the address alone.
    property alias text: rules.text
    // The address with its prefix length, network, broadcast, netmask, host range and count,
    // valid while both fields are acceptable; it changes with text (from C++ or Python,
    // connect textChanged).
    readonly property alias subnet: rules.subnet
    // A network the address stays in ("192.168.1.0/24"), as a settings page that pre-fills
    // it: its prefix length is written and fixed, the address keeps its bits. Empty unlocks.
    property alias lockedNetwork: rules.lockedNetwork
    readonly property alias acceptableInput: rules.acceptableInput
    // Set while the address is its network's own address or its broadcast address rather than
    // a host ("This is the network address, not a host"), for a settings page to show; empty
    // otherwise, always for IPv6 and for /31 and /32.
    readonly property alias addressWarning: rules.addressWarning
    readonly property alias blank: rules.blank
    property alias readOnly: rules.readOnly
    // The address editor the family brought, and the prefix field.
    readonly property Item addressField: addressLoader.item
    readonly property Item prefixField: prefix

    signal textEdited()
    // The focus left the editor (not a move between its fields), or Enter was pressed in the
    // prefix field.
    signal editingFinished()
    // A character, a paste or an edit refused in either field.
    signal inputRejected()

    function clear() { rules.clear() }

    implicitWidth: fields.implicitWidth
    implicitHeight: fields.implicitHeight

    // Each field is read by screen readers on its own: the address as a whole, named by a name
    // given to the editor (else its own), the prefix as "prefix length" with its number.
    Accessible.ignored: true

    NetworkFieldRules {
        id: rules
        onTextEdited: root.textEdited()
        onEditingFinished: root.editingFinished()
        onRejected: root.inputRejected()
    }
    Component.onCompleted: {
        // Qt ties an alias to its target's change signal only when the alias is first read or
        // a QML handler connects to it: read once here, a connection from C++ or Python hears
        // every change from the start.
        [family, text, subnet, lockedNetwork, addressWarning, acceptableInput, blank, readOnly]
        rules.setEditor(root)
    }

    Row {
        id: fields
        anchors.fill: parent
        spacing: 2

        Loader {
            id: addressLoader
            objectName: "addressLoader"
            focus: true
            width: Math.max(0, root.width - slash.width - prefix.width - 2 * fields.spacing)
            height: parent.height
            sourceComponent: rules.family === NetworkField.IPv6 ? ipv6Editor : ipv4Editor
            onLoaded: rules.setAddressEditor(item)
        }
        Text {
            id: slash
            objectName: "slash"
            text: "/"
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            font: prefix.font
            color: prefix.color
            Accessible.ignored: true
        }
        TextField {
            id: prefix
            objectName: "prefix"
            height: parent.height
            // Room for three digits; a netmask being typed scrolls.
            width: metrics.advanceWidth + leftPadding + rightPadding
            selectByMouse: true
            readOnly: rules.prefixReadOnly
            inputMethodHints: rules.prefixInputMethodHints
            Accessible.name: rules.prefixAccessibleName
            Accessible.description: rules.prefixAccessibleDescription
            // A TextField gives its placeholder as the description once a screen reader comes.
            Accessible.onDescriptionChanged: {
                if (Accessible.description !== rules.prefixAccessibleDescription)
                    Accessible.description = Qt.binding(() => rules.prefixAccessibleDescription)
            }
            onTextChanged: rules.prefixTextChanged()
            Component.onCompleted: rules.setPrefixField(prefix)
        }
    }

    Component {
        id: ipv4Editor
        AddressField {
            objectName: "address"
            Component.onCompleted: {
                if (root.Accessible.name.length > 0)
                    Accessible.name = Qt.binding(() => root.Accessible.name)
            }
            onTextChanged: rules.addressTextChanged()
            onTextEdited: rules.addressEdited()
            onEditingFinished: rules.addressEditingFinished()
            onInputRejected: root.inputRejected()
        }
    }
    Component {
        id: ipv6Editor
        Address6Field {
            objectName: "address"
            Component.onCompleted: {
                if (root.Accessible.name.length > 0)
                    Accessible.name = Qt.binding(() => root.Accessible.name)
            }
            onTextChanged: rules.addressTextChanged()
            onTextEdited: rules.addressEdited()
            onEditingFinished: rules.addressEditingFinished()
            onInputRejected: root.inputRejected()
        }
    }

    TextMetrics {
        id: metrics
        font: prefix.font
        text: "000"
    }
}
