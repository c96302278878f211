# SPDX-License-Identifier: MIT
"""One virtual keyboard and one virtual pointer on a wlroots compositor (sway), made before
the window and kept for a whole test. wtype makes a new virtual keyboard for every call: on a
seat with no keyboard the window gets its keyboard only after the first key is down, so that
key comes as held in the keyboard's enter and is lost (one wtype call typing 192.168.0.1 gives
92.168.0.1); each call's end takes the keyboard focus away (wl_keyboard leave), and a second
keyboard moves it away and back. It also takes text from stdin only once all is read, so one
call cannot be kept open. This client speaks the Wayland wire protocol itself: the interfaces
it uses are few, and no Python binding is packaged for Debian 12."""
import array
import ctypes
import os
import socket
import struct
import time

# Linux input event codes (linux/input-event-codes.h) of a US keyboard, by X keysym name.
KEYCODES = {
    "Escape": 1, "minus": 12, "BackSpace": 14, "Tab": 15, "Return": 28, "Control_L": 29,
    "bracketleft": 26, "bracketright": 27, "semicolon": 39, "comma": 51, "period": 52,
    "slash": 53, "Shift_L": 42, "space": 57, "F2": 60, "Home": 102, "Up": 103,
    "Left": 105, "Right": 106, "End": 107, "Down": 108, "Insert": 110, "Delete": 111,
    "Menu": 127,
}
KEYCODES.update({str(digit): 2 + (digit + 9) % 10 for digit in range(10)})
for row, first in (("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44)):
    KEYCODES.update({letter: first + offset for offset, letter in enumerate(row)})
# Characters of the keymap below that come with Shift held, by keysym name: the key that gives
# them shifted.
SHIFTED = {"colon": "semicolon", "percent": "5", "underscore": "minus"}
SHIFTED.update({letter.upper(): letter for letter in "abcdefghijklmnopqrstuvwxyz"})
# The modifier masks of the keymap below (its Shift, Control and Mod1 are bits 0, 2 and 3).
MODIFIERS = {"Shift_L": 1, "Control_L": 4}
BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}


def us_keymap():
    """The XKB text of a US keymap, as libxkbcommon compiles it."""
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    xkb.xkb_context_new.restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.restype = ctypes.c_void_p
    xkb.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
    xkb.xkb_keymap_get_as_string.restype = ctypes.c_void_p
    xkb.xkb_keymap_get_as_string.argtypes = [ctypes.c_void_p, ctypes.c_int]

    class RuleNames(ctypes.Structure):
        _fields_ = [(name, ctypes.c_char_p)
                    for name in ("rules", "model", "layout", "variant", "options")]

    names = RuleNames(b"evdev", b"pc105", b"us", b"", b"")
    context = xkb.xkb_context_new(0)
    keymap = xkb.xkb_keymap_new_from_names(context, ctypes.byref(names), 0)
    if not keymap:
        raise RuntimeError("libxkbcommon could not compile a US keymap")
    text = ctypes.string_at(xkb.xkb_keymap_get_as_string(keymap, 1))
    return text + b"\0"


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class Seat:
    """The virtual input devices of one client connection."""

    def __init__(self, display_name):
        if not display_name.startswith("/"):
            display_name = os.path.join(os.environ["XDG_RUNTIME_DIR"], display_name)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(display_name)
        self.buffer = b""
        self.next_id = 2
        self.globals = {}
        self.registry = self._new_id()
        self._send(1, 1, struct.pack("<I", self.registry))  # wl_display.get_registry
        self.roundtrip()
        seat = self._bind("wl_seat", 1)
        keyboards = self._bind("zwp_virtual_keyboard_manager_v1", 1)
        pointers = self._bind("zwlr_virtual_pointer_manager_v1", 1)
        self.keyboard = self._new_id()
        self._send(keyboards, 0, struct.pack("<II", seat, self.keyboard))
        keymap = us_keymap()
        memory = os.memfd_create("keymap")
        os.write(memory, keymap)
        self._send(self.keyboard, 0, struct.pack("<II", 1, len(keymap)), fds=[memory])
        os.close(memory)
        self.pointer = self._new_id()
        self._send(pointers, 0, struct.pack("<II", seat, self.pointer))
        self.modifiers = 0
        self.roundtrip()

    @staticmethod
    def with_shift_where_needed(names):
        """Keys held together, with a shifted character of its own (":", "%", "A") as Shift_L
        and the key that gives it, as a user types it."""
        if len(names) == 1 and names[0] in SHIFTED:
            return ["Shift_L", SHIFTED[names[0]]]
        return names

    def key(self, name, pressed):
        """Presses or releases the key of an X keysym name; Shift_L and Control_L also set
        their modifier, as a real keyboard's state would."""
        if name not in KEYCODES:
            raise KeyError(f"no key for {name!r} in this client's table")
        self._send(self.keyboard, 1, struct.pack("<III", self._time(), KEYCODES[name],
                                                 1 if pressed else 0))
        if name in MODIFIERS:
            if pressed:
                self.modifiers |= MODIFIERS[name]
            else:
                self.modifiers &= ~MODIFIERS[name]
            self._send(self.keyboard, 2, struct.pack("<IIII", self.modifiers, 0, 0, 0))

    def move(self, x, y, width, height):
        """Puts the pointer at (x, y) of a layout of width × height."""
        self._send(self.pointer, 1, struct.pack("<IIIII", self._time(), round(x), round(y),
                                                round(width), round(height)))
        self._send(self.pointer, 4, b"")  # frame

    def button(self, name, pressed):
        self._send(self.pointer, 2, struct.pack("<III", self._time(), BUTTONS[name],
                                                1 if pressed else 0))
        self._send(self.pointer, 4, b"")

    def roundtrip(self, timeout=30.0):
        """Returns once the compositor has handled every request sent before."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        deadline = time.monotonic() + timeout
        while True:
            sender, opcode, body = self._event(deadline)
            if sender == callback and opcode == 0:
                return
            if sender == 1 and opcode == 0:
                _, code, length = struct.unpack_from("<III", body)
                message = body[12:12 + length - 1].decode()
                raise RuntimeError(f"the compositor refused a request ({code}): {message}")
            if sender == self.registry and opcode == 0:
                name, length = struct.unpack_from("<II", body)
                interface = body[8:8 + length - 1].decode()
                self.globals[interface] = name

    def close(self):
        self.socket.close()

    def _bind(self, interface, version):
        if interface not in self.globals:
            raise RuntimeError(f"the compositor offers no {interface}")
        new = self._new_id()
        self._send(self.registry, 0, struct.pack("<I", self.globals[interface]) +
                   _string(interface) + struct.pack("<II", version, new))
        return new

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    @staticmethod
    def _time():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def _send(self, sender, opcode, body, fds=()):
        message = struct.pack("<II", sender, (8 + len(body)) << 16 | opcode) + body
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
        self.socket.sendmsg([message], ancillary)

    def _event(self, deadline):
        while True:
            if len(self.buffer) >= 8:
                sender, size_opcode = struct.unpack_from("<II", self.buffer)
                size = size_opcode >> 16
                if len(self.buffer) >= size:
                    body = self.buffer[8:size]
                    self.buffer = self.buffer[size:]
                    return sender, size_opcode & 0xFFFF, body
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("the compositor did not answer in time")
            self.socket.settimeout(left)
            data, ancillary, _, _ = self.socket.recvmsg(65536, socket.CMSG_SPACE(16 * 4))
            for level, kind, payload in ancillary:
                if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                    for fd in array.array("i", payload[:len(payload) - len(payload) % 4]):
                        os.close(fd)
            if not data:
                raise ConnectionError("the compositor closed the connection")
            self.buffer += data
