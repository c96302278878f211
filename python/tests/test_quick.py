# SPDX-License-Identifier: MIT
"""AddressField, the QML editor, in a PyQt6 application's QML engine."""
import os

import pytest
from PyQt6.QtCore import QMetaObject, QObject, Qt
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtTest import QTest

QML_DIR = os.environ.get("IPEDIT_QML_DIR")
pytestmark = pytest.mark.skipif(not QML_DIR, reason="the QML module was not built")

FORM = b"""
import QtQuick
import QtQuick.Window
import IPEdit
Window {
    width: 300; height: 80; visible: true
    AddressField { objectName: "editor"; text: "10.0.0.300" }
}
"""


@pytest.fixture
def window(qtbot):
    engine = QQmlApplicationEngine()
    engine.addImportPath(QML_DIR)
    engine.loadData(FORM)
    assert engine.rootObjects(), "the form did not load"
    window = engine.rootObjects()[0]
    qtbot.waitExposed(window)
    yield window
    engine.deleteLater()


def editor_in(window):
    return window.findChild(QObject, "editor")


def test_written_and_read_from_python(window):
    editor = editor_in(window)
    assert editor.property("text") == "10.0.0.44"
    assert editor.property("value") == 0x0A00002C
    editor.setProperty("value", 0xC0A80001)
    assert editor.property("text") == "192.168.0.1"
    assert editor.property("acceptableInput")
    QMetaObject.invokeMethod(editor, "clear")
    assert editor.property("blank")


def test_typed_into(window, qtbot):
    editor = editor_in(window)
    editor.setProperty("value", 0)
    window.requestActivate()
    qtbot.waitActive(window)
    QMetaObject.invokeMethod(editor, "forceActiveFocus", Qt.ConnectionType.DirectConnection)
    for character in "192.168.1.1":
        QTest.keyClick(window, character)
    assert editor.property("text") == "192.168.1.1"


def test_only_address_field_is_public(qtbot):
    engine = QQmlApplicationEngine()
    engine.addImportPath(QML_DIR)
    engine.loadData(b"import IPEdit\nAddressFieldRules {}")
    assert not engine.rootObjects(), "import IPEdit offers AddressFieldRules"
    engine.deleteLater()
