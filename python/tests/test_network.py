# SPDX-License-Identifier: MIT
"""The network editor and Subnet of the PyQt6 module IPEdit, driven with pytest-qt's qtbot."""
import os

import pytest
from PyQt6.QtNetwork import QHostAddress

from IPEdit import Subnet, qIPNetworkEdit


@pytest.mark.parametrize("text, network, count", [
    ("192.168.1.10/24", "192.168.1.0", 254),
    ("10.0.0.0/31", "10.0.0.0", 2),
    ("2001:db8::1/64", "2001:db8::", 2 ** 64),
    ("::/0", "::", 2 ** 128),
])
def test_subnet(text, network, count):
    subnet = Subnet.fromString(text)
    assert subnet.isValid()
    assert subnet.network().toString() == network
    assert subnet.hostCount() == count
    assert subnet.contains(QHostAddress(network))


def test_typing_a_network(qtbot):
    editor = qIPNetworkEdit()
    qtbot.addWidget(editor)
    # Each octet into its field: offscreen, the window never takes the focus to move it on.
    for octet, digits in enumerate(("10", "0", "0", "1")):
        with qtbot.waitSignal(editor.textEdited):
            qtbot.keyClicks(editor.addressEdit().byteEdit(octet), digits)
    rejected = []
    editor.inputRejected.connect(lambda: rejected.append(True))
    # "/" goes on to the prefix rather than being refused by the octet field.
    qtbot.keyClick(editor.addressEdit().byteEdit(3), "/")
    assert not rejected
    qtbot.keyClicks(editor.prefixEdit(), "255.255.255.0")
    assert editor.text() == "10.0.0.1/24"
    assert editor.subnet() == Subnet.fromString("10.0.0.1/24")
    assert editor.addressWarning() == ""
    editor.setText("10.0.0.255/24")
    assert editor.addressWarning() == "This is the broadcast address, not a host"


def test_family_and_subnet(qtbot):
    editor = qIPNetworkEdit()
    qtbot.addWidget(editor)
    editor.setSubnet(Subnet.fromString("2001:DB8::5/48"))
    assert editor.family() == qIPNetworkEdit.Family.IPv6
    assert editor.text() == "2001:db8::5/48"
    editor.setLockedNetwork(Subnet.fromString("2001:db8::/48"))
    assert editor.prefixEdit().isReadOnly()


def test_designer_form_loads_with_uic(qtbot):
    from PyQt6 import uic
    plugins = os.environ.get("IPEDIT_UIC_PLUGIN_DIR")
    if plugins and plugins not in uic.widgetPluginPath:
        uic.widgetPluginPath.append(plugins)
    form = uic.loadUi(os.path.join(os.environ["IPEDIT_TEST_DATA_DIR"], "network-form.ui"))
    qtbot.addWidget(form)
    assert isinstance(form.network, qIPNetworkEdit)
    assert form.network.family() == qIPNetworkEdit.Family.IPv6
    assert qIPNetworkEdit.IPv6 == qIPNetworkEdit.Family.IPv6
    assert form.network.text() == "2001:db8::1/64"
