# SPDX-License-Identifier: MIT
"""The PyQt6 module IPEdit as Python users drive it: pytest-qt's qtbot, offscreen."""
import pytest
from PyQt6.QtCore import Qt

import IPEdit
from IPEdit import (NormalizeOctet, OctetsToText, OctetsToValue, TextToOctets, ValueToOctets,
                    qIPByteEdit, qIPEdit, qIPEditDelegate)


@pytest.fixture
def editor(qtbot):
    widget = qIPEdit()
    qtbot.addWidget(widget)
    widget.Loaded()
    widget.show()
    qtbot.waitExposed(widget)
    return widget


def test_text_and_value(editor):
    assert editor.text() == "0.0.0.0"
    assert editor.value() == 0
    editor.setText("192.168.0.1")
    assert editor.value() == 0xC0A80001
    editor.setValue(0x0A000001)
    assert editor.text() == "10.0.0.1"
    editor.setValue(0)
    assert editor.text() == "..."
    assert editor.isBlank()
    assert editor.property("Text") == "..."


def test_fields_and_sizes(editor):
    fields = [editor.byteEdit(i) for i in range(4)]
    assert all(isinstance(field, qIPByteEdit) for field in fields)
    assert editor.byteEdit(4) is None
    assert fields[0].tag() == 0 and fields[3].tag() == 3
    assert fields[1].fieldAlignment() == qIPByteEdit.TAlignment.taCenter
    assert editor.sizeHint().width() >= qIPEdit.DefaultWidth


def test_typing_an_address_with_dots(editor, qtbot):
    editor.setValue(0)
    editor.activateWindow()
    qtbot.waitActive(editor)
    editor.byteEdit(0).setFocus()
    qtbot.keyClicks(editor, "192.168.0.1")
    assert editor.text() == "192.168.0.1"
    assert editor.hasAcceptableInput()
    assert editor.byteEdit(3).hasFocus()


def test_signals(editor, qtbot):
    with qtbot.waitSignal(editor.textChanged) as changed:
        editor.setText("10.0.0.300")
    assert changed.args == ["10.0.0.0"]
    assert editor.text() == "10.0.0.44"
    # Field 3 is written first, so the first value reported is 10.0.0.4.
    values = []
    editor.valueChanged.connect(values.append)
    with qtbot.waitSignal(editor.valueChanged) as first:
        editor.setValue(0x01020304)
    assert first.args == [0x0A000004]
    assert values == [0x0A000004, 0x0A000304, 0x0A020304, 0x01020304]


def test_clear(editor, qtbot):
    editor.setText("1.2.3.4")
    with qtbot.waitSignals([editor.textChanged] * 4):
        editor.clear()
    assert editor.isBlank()


def test_delegate_displays_numbers_dotted():
    from PyQt6.QtCore import QLocale
    delegate = qIPEditDelegate()
    assert delegate.displayText(0xC0A80001, QLocale()) == "192.168.0.1"


@pytest.mark.parametrize("text, expected", [
    ("300", "44"), ("$FF", "255"), ("0x100", "0"), ("-257", "-1"), (" 12", "12"),
    ("12 ", ""), ("a", ""), ("", ""), ("가", ""), ("2147483648", ""),
])
def test_normalize_octet(text, expected):
    assert NormalizeOctet(text) == expected


@pytest.mark.parametrize("text, expected", [
    (" 010.0.0.300 ", ["10", "0", "0", "44"]),
    ("1.2.3.4.5.6", ["1", "2", "3", "4"]),
    ("1.2", ["1", "2"]),
    ("", [""]),
    ("가.나", ["", ""]),
    ("\t1 . 2\n", ["", "2"]),
])
def test_text_to_octets(text, expected):
    assert TextToOctets(text) == expected


def test_octets_and_values():
    assert OctetsToText(["192", "168", "", "가"]) == "192.168..가"
    assert OctetsToValue(["1", "2", "3", "300"]) == 0x0102032C
    assert OctetsToValue(["a", "", " 7", "7 "]) == 0x00000700
    assert ValueToOctets(0) == ["", "", "", ""]
    assert ValueToOctets(0xFFFFFFFF) == ["255"] * 4
    for value in (1, 256, 0xC0A80001, 0xFFFFFFFF):
        assert OctetsToValue(ValueToOctets(value)) == value


@pytest.mark.parametrize("call", [
    lambda: OctetsToText(["1", "2"]),
    lambda: OctetsToValue(["1", "2", "3", "4", "5"]),
])
def test_wrong_number_of_octets_is_a_value_error(call):
    with pytest.raises(ValueError):
        call()


@pytest.mark.parametrize("value", [-1, 2 ** 32])
def test_value_beyond_32_bits_is_an_overflow_error(value):
    with pytest.raises(OverflowError):
        ValueToOctets(value)


def test_handlers_are_not_bound_signals_are():
    assert "signals" in IPEdit.__doc__
    assert not hasattr(qIPEdit, "OnChange")


def test_paste_text_writes_an_address_or_cuts_to_fit(editor):
    editor.byteEdit(2).pasteText("10.1.2.3")
    assert editor.text() == "10.1.2.3"
    field = editor.byteEdit(3)
    field.selectAll()
    field.pasteText("1234")
    assert editor.text() == "10.1.2.123"


def test_read_only_refuses_typing_and_says_so(editor, qtbot):
    editor.setText("192.168.0.1")
    editor.setReadOnly(True)
    assert editor.isReadOnly() and editor.property("readOnly")
    editor.activateWindow()
    qtbot.waitActive(editor)
    editor.byteEdit(0).setFocus()
    with qtbot.waitSignal(editor.inputRejected):
        qtbot.keyClick(editor.byteEdit(0), "5")
    assert editor.text() == "192.168.0.1"
    editor.setText("10.0.0.1")
    assert editor.text() == "10.0.0.1"


def test_placeholder_and_ranges(editor):
    editor.setPlaceholderText("192.168.1.1")
    assert editor.placeholderText() == "192.168.1.1"
    assert editor.byteEdit(2).placeholderText() == "1"
    editor.setFieldRange(3, 1, 254)
    assert (editor.fieldMinimum(3), editor.fieldMaximum(3)) == (1, 254)
    editor.setText("10.0.0.255")
    assert not editor.hasAcceptableInput()


def test_text_edited_and_acceptable_input_changed(editor, qtbot):
    editor.setValue(0)
    flips = []
    edits = []
    editor.acceptableInputChanged.connect(flips.append)
    editor.textEdited.connect(edits.append)
    editor.setText("1.2.3.4")
    assert flips == [True] and edits == []
    editor.activateWindow()
    qtbot.waitActive(editor)
    editor.byteEdit(3).setFocus()
    editor.byteEdit(3).selectAll()
    qtbot.keyClick(editor.byteEdit(3), Qt.Key.Key_Backspace)
    assert flips == [True, False] and edits == ["1.2.3."]


def test_host_address_bridge(editor):
    from PyQt6.QtNetwork import QHostAddress
    editor.setText("10.0.0.300")
    assert IPEdit.hostAddress(editor) == QHostAddress("10.0.0.44")
    assert IPEdit.setHostAddress(editor, QHostAddress("::ffff:172.16.0.9"))
    assert editor.text() == "172.16.0.9"
    assert not IPEdit.setHostAddress(editor, QHostAddress("2001:db8::1"))
    editor.setValue(0)
    assert IPEdit.hostAddress(editor).isNull()


def test_widgets_found_through_qt_have_their_own_types(editor, qtbot):
    from PyQt6.QtGui import QStandardItemModel, QStandardItem
    from PyQt6.QtWidgets import QApplication, QTableView, QWidget
    parent = QWidget()
    qtbot.addWidget(parent)
    inner = qIPEdit(parent)
    found = parent.findChild(qIPEdit)
    assert found is inner
    editor.activateWindow()
    qtbot.waitActive(editor)
    editor.byteEdit(1).setFocus()
    focused = QApplication.focusWidget()
    assert isinstance(focused, qIPByteEdit) and focused.tag() == 1

    model = QStandardItemModel(1, 1)
    model.setItem(0, 0, QStandardItem("10.0.0.1"))
    view = QTableView()
    qtbot.addWidget(view)
    view.setModel(model)
    view.setItemDelegate(qIPEditDelegate(view))
    view.openPersistentEditor(model.index(0, 0))
    opened = view.indexWidget(model.index(0, 0))
    assert isinstance(opened, qIPEdit) and opened.text() == "10.0.0.1"
    assert isinstance(view.itemDelegate(), qIPEditDelegate)


def _form_with_plugin():
    import os
    from PyQt6 import uic
    plugins = os.environ.get("IPEDIT_UIC_PLUGIN_DIR")
    if plugins and plugins not in uic.widgetPluginPath:
        uic.widgetPluginPath.append(plugins)
    return os.path.join(os.environ["IPEDIT_TEST_DATA_DIR"], "address-form.ui")


def test_designer_form_loads_with_uic(qtbot):
    from PyQt6 import uic
    form = uic.loadUi(_form_with_plugin())
    qtbot.addWidget(form)
    assert isinstance(form.byText, qIPEdit) and form.byText.text() == "10.0.0.138"
    # The stored Value comes after the stored Text and decides.
    assert form.byValue.value() == 3232235777


def test_designer_form_compiled_by_pyuic6_imports(qtbot):
    import io
    from PyQt6 import uic
    from PyQt6.QtWidgets import QWidget
    code = io.StringIO()
    with open(_form_with_plugin()) as ui:
        uic.compileUi(ui, code)
    assert "import IPEdit\n" in code.getvalue()  # the module, not a module named after the header
    generated = {}
    exec(code.getvalue(), generated)
    widget = QWidget()
    qtbot.addWidget(widget)
    ui_class = next(value for name, value in generated.items() if name.startswith("Ui_"))
    form = ui_class()
    form.setupUi(widget)
    assert form.byText.text() == "10.0.0.138" and form.byValue.value() == 3232235777


def test_install_translator_switches_the_language(qapp):
    from PyQt6.QtCore import QCoreApplication, QLocale
    korean = QLocale(QLocale.Language.Korean, QLocale.Country.SouthKorea)
    try:
        assert IPEdit.installTranslator(korean)
        assert QCoreApplication.translate("AddressEditRules", "IP address") == "IP 주소"
        # English needs no catalogue: none is installed, and the Korean one is gone.
        assert not IPEdit.installTranslator(QLocale(QLocale.Language.English))
        assert QCoreApplication.translate("AddressEditRules", "IP address") == "IP address"
    finally:
        IPEdit.installTranslator()


def test_the_catalogue_of_the_locale_loads_itself():
    import os
    import subprocess
    import sys
    program = ("from PyQt6.QtWidgets import QApplication\n"
               "import IPEdit\n"
               "app = QApplication([])\n"
               "print(app.translate('AddressEditRules', 'Octet %1 of 4'))\n")
    environment = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_MESSAGES")}
    environment.update(LANG="ko_KR.UTF-8", LC_ALL="ko_KR.UTF-8")
    said = subprocess.run([sys.executable, "-c", program], env=environment, capture_output=True,
                          text=True, check=True).stdout.strip()
    assert said == "옥텟 %1/4"
