#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Another application to drag a text from, for a typist that drops it on an editor with real
X11 input (XDND): a window titled "IPEdit drag source" at X Y whose press of the left button
starts a drag of TEXT. It prints "ready X Y" (the screen centre of its window) once shown and
active, "taken" once the window under the pointer accepts the drag (the typist then releases
the button there), and "dropped" once the drop is sent. The target reads the text from it
after that: it must run until the target is done.
  drag_source.py TEXT X Y"""
import sys

from PyQt6.QtCore import QMimeData, Qt, QTimer
from PyQt6.QtGui import QDrag
from PyQt6.QtWidgets import QApplication, QLabel


def say(line):
    print(line, flush=True)


class Source(QLabel):
    def __init__(self, text):
        super().__init__(text)
        self.text_to_drag = text
        self.drag = None

    def mousePressEvent(self, event):
        if event.button() != Qt.MouseButton.LeftButton:
            super().mousePressEvent(event)
            return
        data = QMimeData()
        data.setText(self.text_to_drag)
        # Kept: the target asks for the text once the drop has been sent.
        self.drag = QDrag(self)
        self.drag.setMimeData(data)
        self.drag.actionChanged.connect(
            lambda action: say("taken") if action != Qt.DropAction.IgnoreAction else None)
        self.drag.exec(Qt.DropAction.CopyAction | Qt.DropAction.MoveAction)
        say("dropped")


def main():
    text, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    application = QApplication(sys.argv[:1])
    source = Source(text)
    source.setWindowTitle("IPEdit drag source")
    source.setGeometry(x, y, 200, 40)
    source.show()
    source.activateWindow()  # no window manager gives it the focus

    def announce():
        if not source.isActiveWindow():
            return
        poll.stop()
        centre = source.mapToGlobal(source.rect().center())
        say(f"ready {centre.x()} {centre.y()}")

    poll = QTimer()
    poll.timeout.connect(announce)
    poll.start(20)
    sys.exit(application.exec())


if __name__ == "__main__":
    main()
