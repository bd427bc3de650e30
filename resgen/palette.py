# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""The game's one palette: every sprite grid, and the painted scenery, take
their colours from here, so the pictures belong together."""

from canvas import MAGENTA, WHITE, CYAN

PAL = {
    ".": MAGENTA,          # transparent in magenta-keyed pictures
    # outline and greys
    "k": (22, 20, 30),
    "1": (50, 52, 64),
    "2": (88, 92, 106),
    "3": (134, 140, 152),
    "4": (188, 194, 202),
    "5": (232, 236, 236),
    # the player's olive drab
    "o": (48, 58, 30),
    "O": (82, 98, 44),
    "g": (122, 140, 66),
    "G": (168, 184, 104),
    # enemy slate blue-grey
    "s": (40, 48, 62),
    "S": (70, 82, 100),
    "d": (108, 122, 140),
    "D": (150, 164, 180),
    # enemy markings
    "r": (150, 28, 28),
    "R": (222, 58, 42),
    # glass
    "b": (40, 92, 132),
    "B": (96, 170, 206),
    "c": (190, 236, 246),
    # sand, canvas and wood
    "t": (104, 80, 46),
    "T": (150, 118, 70),
    "u": (196, 164, 108),
    "U": (228, 206, 150),
    "w": (244, 238, 218),  # canopy white
    "W": (206, 196, 170),  # canopy shade
    # skin
    "n": (230, 176, 128),
    "N": (170, 112, 72),
    # fire
    "F": (255, 250, 210),
    "y": (255, 222, 90),
    "Y": (250, 168, 40),
    "e": (226, 92, 24),
    "E": (150, 40, 20),
    # smoke
    "m": (82, 74, 72),
    "M": (124, 114, 108),
    "h": (166, 158, 150),
    # blood
    "v": (110, 0, 12),
    "V": (176, 10, 16),
    "x": (226, 40, 34),
    # bright white (the bomb's key colour, and nothing else)
    "!": WHITE,
    # cyan (the blood strip's key colour)
    "~": CYAN,
}
