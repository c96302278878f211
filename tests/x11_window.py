# SPDX-License-Identifier: MIT
"""Finding a top-level window by its title, closing it as a window manager would, and taking
the input focus from it as another application's window does."""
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
