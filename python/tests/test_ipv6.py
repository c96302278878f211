# SPDX-License-Identifier: MIT
"""The IPv6 editor of the PyQt6 module IPEdit, driven with pytest-qt's qtbot, offscreen."""
import pytest
from PyQt6.QtCore import Qt
from PyQt6.QtNetwork import QHostAddress
from PyQt6.QtWidgets import QLineEdit, QVBoxLayout, QWidget

import IPEdit
from IPEdit import canonicalIPv6, qIPv6Edit, qIPv6EditDelegate


@pytest.fixture
def editor(qtbot):
    widget = qIPv6Edit()
    qtbot.addWidget(widget)
    widget.show()
    qtbot.waitExposed(widget)
    return widget


@pytest.mark.parametrize("text, allow_zone, expected", [
    ("2001:0db8:0000:0000:0000:0000:0002:0001", False, "2001:db8::2:1"),
    ("2001:db8:0:0:1:0:0:1", False, "2001:db8::1:0:0:1"),
    ("::ffff:192.0.2.1", False, "::ffff:192.0.2.1"),
    ("fe80::1%eth0", True, "fe80::1%eth0"),
    ("fe80::1%eth0", False, ""),
    ("1::2::3", False, ""),
])
def test_canonical_ipv6(text, allow_zone, expected):
    assert canonicalIPv6(text, allow_zone) == expected


def test_typing_and_leaving(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    editor = qIPv6Edit()
    after = QLineEdit()
    layout.addWidget(editor)
    layout.addWidget(after)
    window.show()
    window.activateWindow()
    qtbot.waitActive(window)
    field = editor.findChild(QLineEdit, "AddressEdit")
    field.setFocus()
    qtbot.waitUntil(field.hasFocus)
    with qtbot.waitSignal(editor.inputRejected):
        qtbot.keyClicks(field, "2001:DB8::g1")
    assert editor.text() == "2001:DB8::1"
    with qtbot.waitSignal(editor.editingFinished):
        after.setFocus()
    assert editor.text() == "2001:db8::1"
    assert editor.hasAcceptableInput()


def test_properties_and_host_address(editor):
    editor.setText("FE80::0001%eth0")
    assert editor.text() == "FE80::0001%eth0"
    assert not editor.hasAcceptableInput()
    assert IPEdit.hostAddress(editor).isNull()
    editor.setProperty("allowZone", True)
    assert editor.hasAcceptableInput()
    assert IPEdit.hostAddress(editor) == QHostAddress("fe80::1%eth0")
    assert IPEdit.setHostAddress(editor, QHostAddress("2001:0db8::0002"))
    assert editor.property("Text") == "2001:db8::2"
    assert not IPEdit.setHostAddress(editor, QHostAddress("10.0.0.1"))
    editor.clear()
    assert editor.isBlank()


def test_found_through_qt_as_its_own_type(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    qIPv6Edit(window).setObjectName("address")
    assert isinstance(window.findChild(QWidget, "address"), qIPv6Edit)


def test_designer_form_loads_with_uic(qtbot):
    import os
    from PyQt6 import uic
    plugins = os.environ.get("IPEDIT_UIC_PLUGIN_DIR")
    if plugins and plugins not in uic.widgetPluginPath:
        uic.widgetPluginPath.append(plugins)
    form = uic.loadUi(os.path.join(os.environ["IPEDIT_TEST_DATA_DIR"], "ipv6-form.ui"))
    qtbot.addWidget(form)
    assert isinstance(form.gateway, qIPv6Edit)
    assert form.gateway.allowsZone()
    assert form.gateway.text() == "fe80::1%eth0"


def test_delegate_stores_the_canonical_address(qtbot):
    from PyQt6.QtGui import QStandardItem, QStandardItemModel
    from PyQt6.QtWidgets import QStyleOptionViewItem, QTableView
    model = QStandardItemModel(1, 1)
    model.setItem(0, 0, QStandardItem("fe80::9"))
    view = QTableView()
    qtbot.addWidget(view)
    view.setModel(model)
    delegate = qIPv6EditDelegate(view)
    view.setItemDelegate(delegate)
    assert isinstance(view.itemDelegate(), qIPv6EditDelegate)
    editor = delegate.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(0, 0))
    assert isinstance(editor, qIPv6Edit)
    editor.setText("2001:0DB8::0001")
    delegate.setModelData(editor, model, model.index(0, 0))
    assert model.data(model.index(0, 0)) == "2001:db8::1"


def test_address6field_in_a_pyqt6_qml_engine(qtbot):
    import os
    from PyQt6.QtCore import QObject
    from PyQt6.QtQml import QQmlApplicationEngine
    qml_dir = os.environ.get("IPEDIT_QML_DIR")
    if not qml_dir:
        pytest.skip("the QML module was not built")
    engine = QQmlApplicationEngine()
    engine.addImportPath(qml_dir)
    engine.loadData(b"""
import QtQuick
import QtQuick.Window
import IPEdit
Window {
    width: 420; height: 80; visible: true
    Address6Field { objectName: "editor"; width: 400; text: "2001:0DB8:0:0:0:0:0:1" }
}
""")
    assert engine.rootObjects(), "the form did not load"
    window = engine.rootObjects()[0]
    qtbot.waitExposed(window)
    editor = window.findChild(QObject, "editor")
    assert editor.property("text") == "2001:db8::1"
    assert editor.property("acceptableInput")
    editor.setProperty("text", "1::2::3")
    assert editor.property("text") == "1::2::3"
    assert not editor.property("acceptableInput")
    engine.deleteLater()
