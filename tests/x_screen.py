# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The X display as the window tests see it: the game's window found, and
the root window (or a box of it) as an RGB picture, read through libX11
itself at any depth: 8-bit colour through the screen's colour map, 16, 24
and 30 bits through the visual's masks."""
import ctypes
import ctypes.util
import subprocess
import time


from PIL import Image, ImageMath

_X = ctypes.CDLL(ctypes.util.find_library("X11"))


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _XColor(ctypes.Structure):
    _fields_ = [("pixel", ctypes.c_ulong), ("red", ctypes.c_ushort), ("green", ctypes.c_ushort),
                ("blue", ctypes.c_ushort), ("flags", ctypes.c_char), ("pad", ctypes.c_char)]


_X.XOpenDisplay.restype = ctypes.c_void_p
_X.XOpenDisplay.argtypes = [ctypes.c_char_p]
_X.XDefaultRootWindow.restype = ctypes.c_ulong
_X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_X.XDefaultColormap.restype = ctypes.c_ulong
_X.XDefaultColormap.argtypes = [ctypes.c_void_p, ctypes.c_int]
_X.XDisplayWidth.argtypes = _X.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
_X.XGetImage.restype = ctypes.POINTER(_XImage)
_X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                         ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_X.XQueryColors.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_XColor), ctypes.c_int]
_X.XDestroyImage = None
_X.XFree.argtypes = [ctypes.c_void_p]
_X.XCloseDisplay.argtypes = [ctypes.c_void_p]
_ALL_PLANES = ctypes.c_ulong(-1).value
_Z_PIXMAP = 2


def _channel(mask):
    shift = (mask & -mask).bit_length() - 1
    return shift, (mask >> shift).bit_length()


def grab(display_name, box=None):
    """The root window, or the box (left, top, right, bottom) of it."""
    display = _X.XOpenDisplay(display_name.encode())
    if not display:
        raise AssertionError("cannot open display " + display_name)
    try:
        if box is None:
            box = (0, 0, _X.XDisplayWidth(display, 0), _X.XDisplayHeight(display, 0))
        left, top, w, h = box[0], box[1], box[2] - box[0], box[3] - box[1]
        image = _X.XGetImage(display, _X.XDefaultRootWindow(display), left, top, w, h, _ALL_PLANES, _Z_PIXMAP)
        im = image.contents
        raw = ctypes.string_at(im.data, im.bytes_per_line * h)
        if im.depth <= 8:
            colours = (_XColor * 256)(*[_XColor(pixel=i) for i in range(256)])
            _X.XQueryColors(display, _X.XDefaultColormap(display, 0), colours, 256)
            picture = Image.frombytes("P", (w, h), raw, "raw", "P", im.bytes_per_line)
            picture.putpalette([c >> 8 for colour in colours for c in (colour.red, colour.green, colour.blue)])
            picture = picture.convert("RGB")
        else:
            rawmode = {16: "I;16", 32: "I"}[im.bits_per_pixel]
            pixels = Image.frombytes("I", (w, h), raw, "raw", rawmode, im.bytes_per_line)
            planes = []
            for mask in (im.red_mask, im.green_mask, im.blue_mask):
                shift, bits = _channel(mask)
                top_value = (1 << bits) - 1
                plane = ImageMath.eval("((a >> s) & m) * 255 / m", a=pixels, s=shift, m=top_value)
                planes.append(plane.convert("L"))
            picture = Image.merge("RGB", planes)
        _X.XFree(im.data)
        _X.XFree(image)
        return picture
    finally:
        _X.XCloseDisplay(display)


def game_window(game, detail=lambda: ""):
    """The id of the game's window once it is on the display that DISPLAY
    names; fails when the game ends first or no window comes within 10 s."""
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--name", "^Skarvo$"], capture_output=True, text=True)
        if r.returncode == 0 and r.stdout.split():
            return r.stdout.split()[0]
        if game.poll() is not None:
            raise AssertionError("the game ended at start with status %d %s" % (game.returncode, detail()))
        time.sleep(0.1)
    raise AssertionError("the game's window did not appear")
