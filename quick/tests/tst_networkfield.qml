// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls
import QtTest
import IPEdit

// NetworkField driven with real key events, as a user types.
Item {
    id: top
    width: 600
    height: 340

    TextField {
        id: before
        focus: true
        x: 10; y: 10
    }
    NetworkField {
        id: editor
        x: 10; y: 60
        width: 500
    }
    TextField {
        id: after
        x: 10; y: 120
    }

    NetworkField {
        id: writtenAtStart
        family: NetworkField.IPv6
        text: "2001:0DB8:0:0:0:0:0:1/64"
        x: 10; y: 170
        width: 500
    }

    // The same in both orders of declaration: QML sets them in an order of its own.
    NetworkField {
        id: lockedAtStart
        family: NetworkField.IPv6
        lockedNetwork: "2001:db8::/32"
        x: 10; y: 210
        width: 500
    }
    NetworkField {
        id: lockedBeforeItsFamily
        lockedNetwork: "2001:db8::/32"
        family: NetworkField.IPv6
        x: 10; y: 250
        width: 500
    }

    NetworkField {
        id: named
        Accessible.name: "Gateway network"
        x: 10; y: 290
        width: 500
    }

    // The system clipboard, through a line edit's own copy and paste.
    TextInput {
        id: clipboardProbe
        visible: false
        function put(text) { clipboardProbe.text = text; selectAll(); copy() }
    }

    SignalSpy { id: editedSpy; target: editor; signalName: "textEdited" }
    SignalSpy { id: rejectedSpy; target: editor; signalName: "inputRejected" }
    SignalSpy { id: textSpy; target: editor; signalName: "textChanged" }
    SignalSpy { id: finishedSpy; target: editor; signalName: "editingFinished" }
    SignalSpy { id: acceptableSpy; target: editor; signalName: "acceptableInputChanged" }

    TestCase {
        name: "NetworkField"
        when: windowShown

        function init() {
            editor.lockedNetwork = ""
            editor.readOnly = false
            editor.family = NetworkField.IPv4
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

        function prefix() { return findChild(editor, "prefix") }

        // The editingFinished a focus change causes comes once the change is over.
        function leave() {
            keyClick(Qt.Key_Tab)
            verify(after.activeFocus)
            tryCompare(finishedSpy, "count", 1)
        }

        function test_typing_data() {
            return [
                { tag: "IPv4: \"/\" moves on to the prefix", family: NetworkField.IPv4,
                  keys: "10.0.0.1/24", text: "10.0.0.1/24", rejected: 0, acceptable: true },
                { tag: "IPv4: a whole netmask becomes its prefix length",
                  family: NetworkField.IPv4, keys: "10.0.0.1/255.255.255.0",
                  text: "10.0.0.1/24", rejected: 0, acceptable: true },
                { tag: "IPv4: a netmask with a hole is refused where it breaks",
                  family: NetworkField.IPv4, keys: "10.0.0.1/255.0.255.0",
                  text: "10.0.0.1/255.0.0", rejected: 4, acceptable: false },
                { tag: "IPv4: a prefix above 32 is refused", family: NetworkField.IPv4,
                  keys: "10.0.0.1/33", text: "10.0.0.1/3", rejected: 1, acceptable: true },
                { tag: "IPv4: letters and a second \"/\" in the prefix are refused",
                  family: NetworkField.IPv4, keys: "10.0.0.1/2a/4", text: "10.0.0.1/24",
                  rejected: 2, acceptable: true },
                { tag: "IPv4: a leading zero and more after it are refused",
                  family: NetworkField.IPv4, keys: "10.0.0.1/08", text: "10.0.0.1/0",
                  rejected: 1, acceptable: true },
                { tag: "IPv6: \"/\" moves on, up to 128", family: NetworkField.IPv6,
                  keys: "2001:db8::1/128", text: "2001:db8::1/128", rejected: 0,
                  acceptable: true },
                { tag: "IPv6: 129 and a netmask are refused", family: NetworkField.IPv6,
                  keys: "2001:db8::1/129.", text: "2001:db8::1/12", rejected: 2,
                  acceptable: true },
            ]
        }

        function test_typing(data) {
            editor.family = data.family
            keyClick(Qt.Key_Tab)
            type(data.keys)
            verify(prefix().activeFocus)
            compare(editor.text, data.text)
            compare(rejectedSpy.count, data.rejected)
            compare(editor.acceptableInput, data.acceptable)
            compare(finishedSpy.count, 0)
            verify(editedSpy.count > 0)
            leave()
        }

        // A Korean input method, a touch keyboard: commits go through the rules as keys do.
        function test_inputMethodCommits_data() {
            return [
                { tag: "a \"/\" committed in the address moves on",
                  commits: ["10.0.0.1", "/", "24"], text: "10.0.0.1/24", rejected: 0 },
                { tag: "a netmask committed at once becomes its length",
                  commits: ["10.0.0.1", "/", "255.255.0.0"], text: "10.0.0.1/16", rejected: 0 },
                { tag: "letters committed into the prefix are refused",
                  commits: ["10.0.0.1", "/", "2ㄱ4"], text: "10.0.0.1/24", rejected: 1 },
            ]
        }

        function test_inputMethodCommits(data) {
            keyClick(Qt.Key_Tab)
            for (var i = 0; i < data.commits.length; ++i)
                inputMethod.commit(editor.addressField, data.commits[i])
            compare(editor.text, data.text)
            verify(prefix().activeFocus)
            compare(rejectedSpy.count, data.rejected)
        }

        function test_slashSelectsThePrefixToBeTypedOver() {
            editor.text = "10.0.0.1/8"
            keyClick(Qt.Key_Tab)
            type("10.0.0.9/16")
            compare(editor.text, "10.0.0.9/16")
            compare(rejectedSpy.count, 0)
        }

        function test_enterInThePrefixFinishes() {
            keyClick(Qt.Key_Tab)
            type("10.0.0.1/24")
            keyClick(Qt.Key_Return)
            compare(finishedSpy.count, 1)
            verify(prefix().activeFocus)
            wait(0)
            compare(finishedSpy.count, 1)
        }

        function test_movingFromTheAddressToThePrefixIsNoFinish() {
            keyClick(Qt.Key_Tab)
            type("10.0.0.1")
            keyClick(Qt.Key_Tab)
            verify(prefix().activeFocus)
            wait(0)
            compare(finishedSpy.count, 0)
            type("8")
            leave()
            compare(editor.text, "10.0.0.1/8")
        }

        function test_pasteIntoTheAddress_data() {
            return [
                { tag: "IPv4 address/prefix", family: NetworkField.IPv4,
                  clipboard: " 10.11.12.13/25 ", text: "10.11.12.13/25", rejected: 0 },
                { tag: "IPv4 address/netmask", family: NetworkField.IPv4,
                  clipboard: "10.11.12.13/255.255.255.128", text: "10.11.12.13/25",
                  rejected: 0 },
                { tag: "IPv4 with a prefix above 32 is refused", family: NetworkField.IPv4,
                  clipboard: "10.11.12.13/33", text: ".../", rejected: 1 },
                { tag: "IPv4 with a netmask with a hole is refused", family: NetworkField.IPv4,
                  clipboard: "10.11.12.13/255.0.255.0", text: ".../", rejected: 1 },
                { tag: "IPv6 into the IPv4 editor is refused", family: NetworkField.IPv4,
                  clipboard: "2001:db8::1/64", text: ".../", rejected: 1 },
                { tag: "IPv6 in brackets", family: NetworkField.IPv6,
                  clipboard: "[2001:DB8:0:0::1]/64", text: "2001:db8::1/64", rejected: 0 },
            ]
        }

        function test_pasteIntoTheAddress(data) {
            editor.family = data.family
            clipboardProbe.put(data.clipboard)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(editor.text, data.text)
            compare(rejectedSpy.count, data.rejected)
            if (data.rejected === 0) {
                verify(prefix().activeFocus)
                compare(editedSpy.count, 1)
            }
        }

        function test_pasteIntoThePrefix_data() {
            return [
                { tag: "a netmask", clipboard: "255.255.0.0", text: "10.0.0.1/16", rejected: 0 },
                { tag: "a slash and a length", clipboard: " /20 ", text: "10.0.0.1/20",
                  rejected: 0 },
                { tag: "a netmask with a hole", clipboard: "255.0.255.0", text: "10.0.0.1/",
                  rejected: 1 },
                { tag: "words", clipboard: "twenty", text: "10.0.0.1/", rejected: 1 },
            ]
        }

        function test_pasteIntoThePrefix(data) {
            editor.text = "10.0.0.1"
            clipboardProbe.put(data.clipboard)
            prefix().forceActiveFocus()
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(editor.text, data.text)
            compare(rejectedSpy.count, data.rejected)
        }

        function test_subnetReaders_data() {
            return [
                { tag: "IPv4 /24", family: NetworkField.IPv4, text: "192.168.1.10/24",
                  network: "192.168.1.0", broadcast: "192.168.1.255", netmask: "255.255.255.0",
                  first: "192.168.1.1", last: "192.168.1.254", count: "254", inside: "192.168.1.77",
                  outside: "192.168.2.1", isNetwork: false },
                { tag: "IPv4 /31 has no broadcast", family: NetworkField.IPv4,
                  text: "10.0.0.0/31", network: "10.0.0.0", broadcast: "",
                  netmask: "255.255.255.254", first: "10.0.0.0", last: "10.0.0.1", count: "2",
                  inside: "10.0.0.1", outside: "10.0.0.2", isNetwork: false },
                { tag: "IPv4 the network address itself", family: NetworkField.IPv4,
                  text: "172.16.0.0/12", network: "172.16.0.0", broadcast: "172.31.255.255",
                  netmask: "255.240.0.0", first: "172.16.0.1", last: "172.31.255.254",
                  count: "1048574", inside: "172.20.1.1", outside: "172.32.0.1",
                  isNetwork: true },
                { tag: "IPv6 /0 counts past 64 bits", family: NetworkField.IPv6, text: "::/0",
                  network: "::", broadcast: "", netmask: "", first: "::",
                  last: "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
                  count: "340282366920938463463374607431768211456", inside: "2001:db8::1",
                  outside: "10.0.0.1", isNetwork: false },
            ]
        }

        function test_subnetReaders(data) {
            editor.family = data.family
            editor.text = data.text
            var subnet = editor.subnet
            verify(subnet.valid)
            compare(subnet.text, data.text)
            compare(subnet.network, data.network)
            compare(subnet.broadcast, data.broadcast)
            compare(subnet.netmask, data.netmask)
            compare(subnet.firstHost, data.first)
            compare(subnet.lastHost, data.last)
            compare(subnet.hostCount, data.count)
            compare(subnet.networkAddress, data.isNetwork)
            verify(subnet.contains(data.inside))
            verify(!subnet.contains(data.outside))
            compare(editedSpy.count, 0)
        }

        function test_addressWarning_data() {
            return [
                { tag: "a host", family: NetworkField.IPv4, text: "192.168.1.10/24",
                  warning: "" },
                { tag: "the network address", family: NetworkField.IPv4,
                  text: "192.168.1.0/24", warning: "This is the network address, not a host" },
                { tag: "the broadcast address", family: NetworkField.IPv4,
                  text: "192.168.1.255/24",
                  warning: "This is the broadcast address, not a host" },
                { tag: "/31 has neither", family: NetworkField.IPv4, text: "10.0.0.0/31",
                  warning: "" },
                { tag: "IPv6 has neither", family: NetworkField.IPv6, text: "2001:db8::/64",
                  warning: "" },
            ]
        }

        function test_addressWarning(data) {
            editor.family = data.family
            editor.text = data.text
            compare(editor.addressWarning, data.warning)
            editor.clear()
            compare(editor.addressWarning, "")
        }

        // Typed, the warning comes as the prefix makes the address its network's.
        function test_addressWarningFollowsTyping() {
            var warnings = []
            var record = function() { warnings.push(editor.addressWarning) }
            editor.addressWarningChanged.connect(record)
            keyClick(Qt.Key_Tab)
            type("10.0.0.0/8")
            keyClick(Qt.Key_Backspace)
            editor.addressWarningChanged.disconnect(record)
            compare(warnings, ["This is the network address, not a host", ""])
        }

        function test_subnetIsInvalidUntilBothFieldsAreWhole() {
            editor.text = "10.0.0.1/"
            verify(!editor.subnet.valid)
            compare(editor.subnet.prefixLength, -1)
            editor.text = "10.0..1/24"
            verify(!editor.subnet.valid)
            editor.text = "10.0.0.1/24"
            verify(editor.subnet.valid)
            compare(acceptableSpy.count, 1)
        }

        function test_writers_data() {
            return [
                { tag: "a netmask is stored as its length", family: NetworkField.IPv4,
                  written: "10.1.2.3/255.255.255.252", text: "10.1.2.3/30", acceptable: true },
                { tag: "an address alone empties the prefix", family: NetworkField.IPv4,
                  written: "10.1.2.3", text: "10.1.2.3/", acceptable: false },
                { tag: "IPv6 is written canonical", family: NetworkField.IPv6,
                  written: "2001:0DB8:0:0::1/48", text: "2001:db8::1/48", acceptable: true },
                { tag: "an invalid prefix stays as given", family: NetworkField.IPv6,
                  written: "::1/200", text: "::1/200", acceptable: false },
            ]
        }

        function test_writers(data) {
            editor.family = data.family
            editor.text = data.written
            compare(editor.text, data.text)
            compare(editor.acceptableInput, data.acceptable)
            compare(editedSpy.count, 0)
            verify(textSpy.count > 0)
            editor.clear()
            verify(editor.blank)
        }

        function test_writtenAtStart() {
            compare(writtenAtStart.text, "2001:db8::1/64")
            compare(writtenAtStart.addressField.text, "2001:db8::1")
            compare(findChild(writtenAtStart, "prefix").text, "64")
        }

        function test_lockedWithItsFamilyInEitherOrder_data() {
            return [
                { tag: "family declared first", editor: lockedAtStart },
                { tag: "locked network declared first", editor: lockedBeforeItsFamily },
            ]
        }

        function test_lockedWithItsFamilyInEitherOrder(data) {
            compare(data.editor.lockedNetwork, "2001:db8::/32")
            compare(data.editor.text, "2001:db8::/32")
            verify(findChild(data.editor, "prefix").readOnly)
        }

        function test_familyChange_data() {
            return [
                { tag: "IPv4 to IPv6 keeps /24", from: NetworkField.IPv4,
                  to: NetworkField.IPv6, written: "10.0.0.1/24", text: "/24" },
                { tag: "IPv6 to IPv4 drops /64", from: NetworkField.IPv6,
                  to: NetworkField.IPv4, written: "2001:db8::1/64", text: ".../" },
            ]
        }

        function test_familyChange(data) {
            editor.family = data.from
            editor.text = data.written
            editor.family = data.to
            compare(editor.text, data.text)
            compare(editor.family, data.to)
            // The new editor is the one typed into.
            keyClick(Qt.Key_Tab)
            verify(editor.addressField.activeFocus)
        }

        function test_lockedNetwork() {
            editor.text = "10.0.0.7/8"
            editor.lockedNetwork = "192.168.1.0/24"
            compare(editor.lockedNetwork, "192.168.1.0/24")
            // The address left the network: it becomes the network's.
            compare(editor.text, "192.168.1.0/24")
            verify(prefix().readOnly)
            prefix().forceActiveFocus()
            keyClick("1")
            keyClick(Qt.Key_Backspace)
            compare(editor.text, "192.168.1.0/24")
            compare(rejectedSpy.count, 2)
            // A pasted subnet outside the network is refused.
            clipboardProbe.put("10.0.0.1/24")
            findChild(editor.addressField, "field3").forceActiveFocus()
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(rejectedSpy.count, 3)
            // A program's write stays in the network too.
            editor.text = "10.20.30.40"
            compare(editor.text, "192.168.1.0/24")
            // A covered octet keeps the network's number when left.
            editor.text = "192.168.1.40/24"
            findChild(editor.addressField, "field2").forceActiveFocus()
            findChild(editor.addressField, "field2").selectAll()
            keyClick("7")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Tab)
            compare(editor.text, "192.168.1.40/24")
            editor.lockedNetwork = ""
            verify(!prefix().readOnly)
        }

        function test_lockedOctetsAreSkippedOnEntryAndRefuseTyping() {
            editor.lockedNetwork = "192.168.0.0/16"
            keyClick(Qt.Key_Tab)
            var field2 = findChild(editor.addressField, "field2")
            tryVerify(function() { return field2.activeFocus })
            type("5.7")
            compare(editor.text, "192.168.5.7/16")
            compare(rejectedSpy.count, 0)
            // From inside, a locked octet is reached, but not typed into.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(findChild(editor.addressField, "field1").activeFocus)
            wait(0)
            verify(findChild(editor.addressField, "field1").activeFocus)
            keyClick("9")
            keyClick(Qt.Key_Backspace)
            compare(editor.text, "192.168.5.7/16")
            compare(rejectedSpy.count, 2)
        }

        function test_lockedIPv6NetworkKeepsItsBitsOnLeaving() {
            editor.family = NetworkField.IPv6
            editor.lockedNetwork = "2001:db8:1::/48"
            compare(editor.text, "2001:db8:1::/48")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_End)
            for (var i = 0; i < 15; ++i)
                keyClick(Qt.Key_Backspace)
            type("fe80:2::5")
            keyClick(Qt.Key_Tab)
            compare(editor.text, "2001:db8:1::5/48")
        }

        function test_readOnlyRefusesBothFields() {
            editor.text = "10.0.0.1/24"
            editor.readOnly = true
            keyClick(Qt.Key_Tab)
            keyClick("5")
            prefix().forceActiveFocus()
            keyClick("5")
            keyClick(Qt.Key_Backspace)
            compare(editor.text, "10.0.0.1/24")
            compare(rejectedSpy.count, 3)
            verify(prefix().readOnly)
        }

        function test_accessibleTexts_data() {
            return [
                { tag: "IPv4", family: NetworkField.IPv4,
                  description: "0 to 32, or a netmask such as 255.255.255.0" },
                { tag: "IPv6", family: NetworkField.IPv6, description: "0 to 128" },
            ]
        }

        function test_accessibleTexts(data) {
            editor.family = data.family
            compare(prefix().Accessible.name, "prefix length")
            compare(prefix().Accessible.description, data.description)
        }

        function test_aNameGivenToTheEditorNamesItsAddress() {
            compare(accessibleReader.name(named.addressField), "Gateway network")
            compare(accessibleReader.name(editor.addressField), "IP address")
            compare(accessibleReader.name(findChild(named, "prefix")), "prefix length")
        }

        // As widgets follow the language change Qt posts, with no call of the application's.
        function test_thePrefixFieldFollowsANewLanguage() {
            verify(accessibleReader.installLanguage("ko_KR"))
            tryVerify(function() { return accessibleReader.name(prefix()) === "접두사 길이" })
            compare(accessibleReader.description(prefix()),
                    "0부터 32까지, 또는 255.255.255.0 같은 넷마스크")
            editor.family = NetworkField.IPv6
            compare(accessibleReader.description(prefix()), "0부터 128까지")
            accessibleReader.installLanguage("en")
            tryVerify(function() { return accessibleReader.name(prefix()) === "prefix length" })
        }

        // Its helper lives in the internal module, as AddressField's does.
        function test_importIPEditOffersNetworkFieldWithoutItsRules_data() {
            return [
                { tag: "NetworkField", type: "NetworkField", loads: true },
                { tag: "NetworkFieldRules", type: "NetworkFieldRules", loads: false },
            ]
        }

        function test_importIPEditOffersNetworkFieldWithoutItsRules(data) {
            var made = null
            try {
                made = Qt.createQmlObject("import IPEdit; " + data.type + " {}", top)
            } catch (error) {
            }
            compare(made !== null, data.loads)
            if (made)
                made.destroy()
        }
    }
}
