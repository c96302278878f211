# SPDX-License-Identifier: MIT
"""Loads AddressField into a PyQt6 application's QML engine with no import path set: the
installed module is found in Qt's own QML folder. Prints the address and exits 0 when it
loaded and read back what was written."""
import sys

from PyQt6.QtCore import QObject
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine

application = QGuiApplication(sys.argv)
engine = QQmlApplicationEngine()
engine.loadData(b"""
import QtQuick
import QtQuick.Window
import IPEdit
Window { AddressField { objectName: "editor"; text: "10.0.0.300" } }
""")
if not engine.rootObjects():
    sys.exit("import IPEdit failed in a PyQt6 application")
editor = engine.rootObjects()[0].findChild(QObject, "editor")
print("AddressField from PyQt6:", editor.property("text"))
sys.exit(0 if editor.property("value") == 0x0A00002C else 1)
