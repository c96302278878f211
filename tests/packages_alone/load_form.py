# SPDX-License-Identifier: MIT
"""Loads the Designer form with PyQt6's uic: the installed widget plugin makes its qIPEdit the
IPEdit module's class. Prints the address and exits 0 when it is the one the form stores."""
import os
import sys

from PyQt6 import uic
from PyQt6.QtWidgets import QApplication

from IPEdit import qIPEdit

application = QApplication(sys.argv)
form = uic.loadUi(os.path.join(os.path.dirname(os.path.abspath(__file__)), "address.ui"))
form.show()
editor = form.findChild(qIPEdit, "address")
if editor is None:
    sys.exit("the form holds no qIPEdit")
print("qIPEdit from a Designer form in PyQt6:", editor.text())
sys.exit(0 if editor.text() == "192.168.1.1" and editor.value() == 3232235777 else 1)
