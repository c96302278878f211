# SPDX-License-Identifier: MIT
"""Finding a top-level window by its title, closing it as a window manager would, taking the
input focus from it as another application's window does, and reading the clipboard."""
import time

from Xlib import X, protocol


def find_window(root, title):
    for child in root.query_tree().children:
        if child.get_wm_name() == title:
            return child
        found = find_window(child, title)
        if found:
            return found
    return None


def close_window(screen, window):
    """Sends WM_DELETE_WINDOW, as a window manager's close button does."""
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    window.send_event(protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])),
        event_mask=X.NoEventMask)
    screen.flush()


def focus_elsewhere(screen):
    """Maps a window of its own and gives it the input focus; returns the window."""
    other = screen.screen().root.create_window(0, 0, 50, 50, 0, X.CopyFromParent)
    other.map()
    screen.sync()
    other.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    return other


def focus(screen, window):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()


def clipboard_text(screen, timeout):
    """The CLIPBOARD's text as its owner gives it (UTF8_STRING), or None."""
    clipboard = screen.intern_atom("CLIPBOARD")
    utf8 = screen.intern_atom("UTF8_STRING")
    target = screen.intern_atom("IPEDIT_CLIPBOARD")
    reader = screen.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    try:
        reader.convert_selection(clipboard, utf8, target, X.CurrentTime)
        screen.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if screen.pending_events():
                event = screen.next_event()
                if event.type == X.SelectionNotify:
                    if event.property == X.NONE:
                        return None
                    value = reader.get_full_property(target, X.AnyPropertyType)
                    return value.value.decode() if value else None
            else:
                time.sleep(0.01)
        return None
    finally:
        reader.destroy()
        screen.flush()
