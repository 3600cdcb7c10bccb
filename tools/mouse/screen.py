"""The game's window on an X display: its pixels, and real pointer and key events through XTest."""
import ctypes
import os
import subprocess
import time

import numpy as np

_X = ctypes.cdll.LoadLibrary("libX11.so.6")
_XTEST = ctypes.cdll.LoadLibrary("libXtst.so.6")


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


_X.XOpenDisplay.restype = ctypes.c_void_p
_X.XOpenDisplay.argtypes = [ctypes.c_char_p]
_X.XDefaultRootWindow.restype = ctypes.c_ulong
_X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_X.XGetImage.restype = ctypes.POINTER(_Image)
_X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                         ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_X.XFlush.argtypes = [ctypes.c_void_p]
_X.XFree.argtypes = [ctypes.c_void_p]
_X.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_X.XKeysymToKeycode.restype = ctypes.c_ubyte
_XTEST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_int, ctypes.c_ulong]
_XTEST.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                        ctypes.c_ulong]
_XTEST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                     ctypes.c_ulong]

ESCAPE = 0xFF1B
RETURN = 0xFF0D
_SHIFT = 0xFFE1
_Z_PIXMAP = 2


def _find_window(title, pid):
    """The X window id of the game's window; with several games open, the one of process `pid`."""
    search = ["xdotool", "search", "--name", title]
    if pid:
        search = ["xdotool", "search", "--all", "--pid", str(pid), "--name", title]
    found = subprocess.run(search, capture_output=True, text=True).stdout.split()
    if not found:
        raise SystemExit(f"no window named {title}" + (f" of process {pid}" if pid else ""))
    if len(found) > 1 and not pid:
        raise SystemExit(f"{len(found)} windows named {title}: choose one with WINDOW=PID")
    return found[-1]


def _window_geometry(window):
    found = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in found.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class Window:
    """Points are in the window's pixels, from its top left. With two games on one display, WINDOW
    names the process whose window is meant (the pid that `./play` had, since it becomes the game)."""

    def __init__(self, title="Vexmoor", pid=None):
        self.display = _X.XOpenDisplay(os.environ.get("DISPLAY", ":0").encode())
        if not self.display:
            raise SystemExit("no X display: set DISPLAY")
        self.root = _X.XDefaultRootWindow(self.display)
        self.id = _find_window(title, pid or os.environ.get("WINDOW"))
        self.left, self.top, self.width, self.height = _window_geometry(self.id)

    def place(self, x, y):
        """Moves the window so that its top left is at that point of the screen, beside another."""
        subprocess.run(["xdotool", "windowmove", "--sync", self.id, str(x), str(y)], check=True)
        self.left, self.top, self.width, self.height = _window_geometry(self.id)

    def grab(self):
        """The window's pixels as rows of RGB."""
        image = _X.XGetImage(self.display, self.root, self.left, self.top, self.width,
                             self.height, 0xFFFFFFFF, _Z_PIXMAP)
        if not image:
            raise RuntimeError("the window could not be read")
        fields = image.contents
        raw = ctypes.string_at(fields.data, fields.bytes_per_line * self.height)
        _X.XFree(fields.data)
        _X.XFree(image)
        pixels = np.frombuffer(raw, np.uint8).reshape(self.height, fields.bytes_per_line // 4, 4)
        return pixels[:, :self.width, 2::-1].copy()

    def move(self, x, y):
        _XTEST.XTestFakeMotionEvent(self.display, 0, self.left + int(x), self.top + int(y), 0)
        _X.XFlush(self.display)

    def button(self, down):
        _XTEST.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        _X.XFlush(self.display)

    def click(self, x, y, hold=0.08):
        self.move(x, y)
        time.sleep(0.05)
        self.button(True)
        time.sleep(hold)
        self.button(False)
        time.sleep(0.05)

    def drag(self, x0, y0, x1, y1, steps=20):
        self.move(x0, y0)
        time.sleep(0.05)
        self.button(True)
        for step in range(1, steps + 1):
            self.move(x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps)
            time.sleep(0.02)
        self.button(False)

    def focus(self):
        """Keys go to the window that has the focus: with two games open, give it to this one."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.id], check=True)

    def key(self, keysym):
        self.focus()
        code = _X.XKeysymToKeycode(self.display, keysym)
        _XTEST.XTestFakeKeyEvent(self.display, code, 1, 0)
        _X.XFlush(self.display)
        time.sleep(0.05)
        _XTEST.XTestFakeKeyEvent(self.display, code, 0, 0)
        _X.XFlush(self.display)

    def type(self, text):
        """Types plain ASCII as key presses, with shift for the letters and signs that need it."""
        self.focus()
        shift = _X.XKeysymToKeycode(self.display, _SHIFT)
        for character in text:
            code = _X.XKeysymToKeycode(self.display, ord(character))
            if not code:
                continue
            shifted = character.isupper() or character in '~!@#$%^&*()_+{}|:"<>?'
            if shifted:
                _XTEST.XTestFakeKeyEvent(self.display, shift, 1, 0)
            _XTEST.XTestFakeKeyEvent(self.display, code, 1, 0)
            _XTEST.XTestFakeKeyEvent(self.display, code, 0, 0)
            if shifted:
                _XTEST.XTestFakeKeyEvent(self.display, shift, 0, 0)
            _X.XFlush(self.display)
            time.sleep(0.03)
