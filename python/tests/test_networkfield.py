# SPDX-License-Identifier: MIT
"""NetworkField, the QML network editor, in a PyQt6 QML engine, offscreen."""
import os

import pytest
from PyQt6.QtCore import QObject
from PyQt6.QtQml import QQmlApplicationEngine


def test_networkfield_in_a_pyqt6_qml_engine(qtbot):
    qml_dir = os.environ.get("IPEDIT_QML_DIR")
    if not qml_dir:
        pytest.skip("the QML module was not built")
    engine = QQmlApplicationEngine()
    engine.addImportPath(qml_dir)
    # The subnet is a QML value: the form reads it, as a QML page of a Python program does.
    engine.loadData(b"""
import QtQuick
import QtQuick.Window
import IPEdit
Window {
    width: 420; height: 80; visible: true
    NetworkField { id: editor; objectName: "editor"; width: 400; text: "192.168.1.10/255.255.255.0" }
    property string network: editor.subnet.network
    property string hostCount: editor.subnet.hostCount
}
""")
    assert engine.rootObjects(), "the form did not load"
    window = engine.rootObjects()[0]
    qtbot.waitExposed(window)
    editor = window.findChild(QObject, "editor")
    assert editor.property("text") == "192.168.1.10/24"
    assert editor.property("acceptableInput")
    assert window.property("network") == "192.168.1.0"
    assert window.property("hostCount") == "254"
    assert editor.property("addressWarning") == ""
    editor.setProperty("text", "192.168.1.255/24")
    assert editor.property("addressWarning") == "This is the broadcast address, not a host"
    editor.setProperty("family", 1)
    editor.setProperty("text", "2001:DB8::1/32")
    assert editor.property("text") == "2001:db8::1/32"
    assert window.property("network") == "2001:db8::"
    assert window.property("hostCount") == str(2 ** 96)
    engine.deleteLater()
