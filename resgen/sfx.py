# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Skarvo developers
"""Sound effects and the siren, synthesised sample by sample.

Everything is made at the mixer's own rate and format, 22050 Hz, 16-bit
stereo, in the same chip-like voice as the tune: square and pulse waves,
an LFSR noise channel, a little low-pass and a touch of bit grit."""

import io
import math
import struct
import subprocess
import wave

from canvas import Rng

RATE = 22050


def wav_bytes(left, right=None):
    """16-bit stereo PCM WAV from two lists of floats in -1..1."""
    if right is None:
        right = left
    data = bytearray()
    for l, r in zip(left, right):
        data.extend(struct.pack("<hh", int(round(max(-1.0, min(1.0, l)) * 32767)),
                                int(round(max(-1.0, min(1.0, r)) * 32767))))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(data))
    return out.getvalue()


def seconds(s):
    return int(s * RATE)


class Noise(object):
    """The 15-bit LFSR of the old sound chips, clocked at a given rate."""

    def __init__(self, short=False):
        self.reg = 1
        self.short = short
        self.phase = 0.0
        self.out = 1.0

    def step(self, clock):
        self.phase += clock / RATE
        while self.phase >= 1.0:
            self.phase -= 1.0
            bit = (self.reg ^ (self.reg >> (6 if self.short else 1))) & 1
            self.reg = (self.reg >> 1) | (bit << 14)
            self.out = 1.0 if self.reg & 1 else -1.0
        return self.out


def lowpass(xs, cutoff):
    """One-pole low-pass; cutoff in Hz, a number or a list per sample."""
    out = []
    y = 0.0
    for i, x in enumerate(xs):
        c = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = 1.0 - math.exp(-2.0 * math.pi * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def crush(xs, levels=48):
    return [round(x * levels) / levels for x in xs]


def envelope(n, attack, decay_power=1.0):
    a = max(1, seconds(attack))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / float(a))
        else:
            out.append((1.0 - (i - a) / float(max(1, n - a))) ** decay_power)
    return out


def normalise(xs, peak=0.9):
    m = max(abs(x) for x in xs) or 1.0
    return [x * peak / m for x in xs]


# Every effect keeps well below full scale: the mixer adds whatever plays
# at once, and the loudest moments (a helicopter blown up over two rotors
# while its men die, the gun going up as a bomber is shot down) must still
# fit. A soft knee (tanh) takes the sharpest peaks down first, so an effect
# loses little loudness for the room it gives.
LEVELS = {
    "explosion": (0.36, 2.0),
    "hit": (0.22, 2.0),
    "rotor": (0.18, 2.0),
    "death": (0.28, 2.0),
    "canopy": (0.26, 2.0),
    "report": (0.2, 2.2),
    "overheat": (0.2, 1.6),
    "cooled": (0.16, 1.4),
}

# The siren's peak. It is music, mixed at full volume, and long and steady
# where the gun's report is a short crack: at this level its loudest tenth
# of a second stays a few dB under the report's, so the gun is heard over it.
SIREN_PEAK = 0.11


def finish(xs, level):
    """The last step of every effect: a high-pass that takes out the offset
    a narrow pulse leaves, short fades so that nothing clicks, and the
    level: a peak and the drive of the soft knee, from LEVELS."""
    peak, drive = LEVELS[level]
    out = []
    prev_x = prev_y = 0.0
    for x in xs:
        prev_y = x - prev_x + 0.996 * prev_y
        prev_x = x
        out.append(prev_y)
    fade = min(len(out) // 4, seconds(0.006))
    for i in range(fade):
        out[i] *= i / float(fade)
        out[-1 - i] *= i / float(fade)
    knee = math.tanh(drive)
    return normalise([math.tanh(drive * x) / knee for x in normalise(out, 1.0)], peak)


def square(phase, duty=0.5):
    return 1.0 if (phase % 1.0) < duty else -1.0


def explosion():
    """An aircraft blows up: a crack, then noise whose clock falls away into
    a long rumble, over a falling thump."""
    n = seconds(1.15)
    noise = Noise()
    rumble = Noise(short=False)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(RATE)
        clock = 9000.0 * math.exp(-t * 3.2) + 260.0
        crack = noise.step(clock) * math.exp(-t * 2.6)
        ph += (110.0 * math.exp(-t * 4.0) + 38.0) / RATE
        thump = math.sin(2 * math.pi * ph) * math.exp(-t * 1.7) * 1.1
        low = rumble.step(520.0) * 0.6 * math.exp(-t * 1.1)
        out.append(crack * 0.8 + thump + low)
    out = lowpass(out, [2600.0 * math.exp(-i / float(RATE) * 2.0) + 300.0 for i in range(n)])
    env = envelope(n, 0.003, 0.8)
    out = crush(finish([x * e for x, e in zip(out, env)], "explosion"), 40)
    left = out
    right = [0.0] * 40 + out[:-40]      # a hair of width
    return wav_bytes(left, right)


def hit():
    """A shell strikes metal: a short square-wave 'puvv' dropping in pitch,
    with a click of noise."""
    n = seconds(0.2)
    noise = Noise(short=True)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(RATE)
        f = 520.0 * math.exp(-t * 14.0) + 70.0
        ph += f / RATE
        tone = square(ph, 0.3) * math.exp(-t * 16.0)
        click = noise.step(12000.0) * math.exp(-t * 70.0)
        out.append(tone * 0.7 + click * 0.6)
    out = lowpass(out, 5000.0)
    return wav_bytes(finish(out, "hit"))


def report():
    """The flak gun fires: a hard crack of noise over a short low boom,
    gone within 160 ms, before the gun can fire again (200 ms)."""
    n = seconds(0.16)
    noise = Noise()
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(RATE)
        crack = noise.step(14000.0 * math.exp(-t * 30.0) + 1800.0) * math.exp(-t * 38.0)
        ph += (150.0 * math.exp(-t * 22.0) + 48.0) / RATE
        boom = math.sin(2 * math.pi * ph) * math.exp(-t * 18.0) * 1.2
        out.append(crack * 0.9 + boom)
    out = lowpass(out, [6000.0 * math.exp(-i / float(RATE) * 16.0) + 700.0 for i in range(n)])
    env = envelope(n, 0.001, 1.4)
    return wav_bytes(crush(finish([x * e for x, e in zip(out, env)], "report"), 48))


def overheat():
    """The gun runs too hot and locks: a hiss of steam from the breech over
    three falling warning blips, about half a second."""
    n = seconds(0.5)
    noise = Noise()
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(RATE)
        hiss = noise.step(11000.0) * 0.55 * math.exp(-t * 3.0) * min(1.0, t * 60)
        blip = int(t / 0.14)
        within = t - blip * 0.14
        tone = 0.0
        if blip < 3 and within < 0.1:
            ph += (880.0 / (1.26 ** blip)) / RATE
            tone = square(ph, 0.5) * 0.6 * math.exp(-within * 14.0)
        out.append(hiss + tone)
    out = lowpass(out, 4200.0)
    return wav_bytes(crush(finish(out, "overheat"), 48))


def cooled():
    """The gun is free again: the breech clacks shut and a rising two-note
    chirp says it will fire."""
    n = seconds(0.22)
    noise = Noise(short=True)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(RATE)
        clack = noise.step(9000.0) * math.exp(-t * 90.0)
        f = 660.0 if t < 0.09 else 990.0
        ph += f / RATE
        tone = square(ph, 0.25) * 0.5 * (1.0 if t > 0.02 else t / 0.02) * math.exp(-max(0.0, t - 0.09) * 12.0)
        out.append(clack * 0.7 + tone)
    out = lowpass(out, 5000.0)
    return wav_bytes(crush(finish(out, "cooled"), 48))


def rotor():
    """One pass of the rotor: thirteen chops of filtered noise on a low
    throb, a whole number of chops so that three plays run on seamlessly."""
    chops = 13
    period = seconds(0.085)
    n = chops * period
    noise = Noise()
    out = []
    ph = 0.0
    for i in range(n):
        p = (i % period) / float(period)
        chop = math.exp(-p * 7.0)
        ph += 55.0 / RATE
        throb = square(ph, 0.5) * 0.25 * (0.4 + 0.6 * chop)
        out.append(noise.step(3500.0) * chop * 0.8 + throb)
    out = lowpass(out, 1300.0)
    # start and end on silence, so that the three plays join cleanly
    return wav_bytes(finish(out, "rotor"))


def _voice(n, f0_of_t, formants, breath, rng_seed, vibrato=6.0):
    """A short cry: a pulse train through vowel resonances."""
    rng = Rng(rng_seed)
    noise = Noise()
    out = []
    ph = 0.0
    # two-pole resonators
    states = [[0.0, 0.0] for _ in formants]
    for i in range(n):
        t = i / float(RATE)
        f0 = f0_of_t(t) * (1.0 + 0.03 * math.sin(2 * math.pi * vibrato * t))
        ph += f0 / RATE
        src = square(ph, 0.18) + noise.step(9000.0) * breath
        y = 0.0
        for k, (fc, bw, gain) in enumerate(formants):
            r = math.exp(-math.pi * bw / RATE)
            c = 2 * r * math.cos(2 * math.pi * fc / RATE)
            s = states[k]
            v = src * (1 - r) + c * s[0] - r * r * s[1]
            s[1], s[0] = s[0], v
            y += v * gain
        out.append(y)
    return out


def death_shot(high):
    """A man is shot: a cry that breaks and falls away."""
    n = seconds(0.55 if high else 0.42)
    if high:
        f0 = lambda t: 330.0 * math.exp(-t * 1.4) + 60.0 * math.exp(-t * 9)
        formants = [(760, 120, 1.0), (1250, 150, 0.6), (2600, 300, 0.2)]
    else:
        f0 = lambda t: 190.0 * math.exp(-t * 1.8) + 30.0
        formants = [(520, 110, 1.0), (950, 140, 0.5), (2400, 300, 0.15)]
    out = _voice(n, f0, formants, 0.25, 4 if high else 5)
    env = envelope(n, 0.01, 1.6)
    out = [x * e for x, e in zip(out, env)]
    return wav_bytes(crush(finish(out, "death"), 56))


def canopy_shot():
    """A canopy is shot: a rip of cloth, then a long falling whistle."""
    n = seconds(0.95)
    noise = Noise()
    out = []
    ph = 0.0
    for i in range(n):
        t = i / float(RATE)
        rip = noise.step(6000.0 + 3000.0 * math.sin(t * 90)) * (math.exp(-t * 14.0) if t < 0.25 else 0.0)
        f = 1400.0 * math.exp(-t * 1.6) + 200.0
        ph += f / RATE
        whistle = math.sin(2 * math.pi * ph) * min(1.0, t * 12) * (1.0 - t / 0.95) * 0.6
        out.append(rip * 0.7 + whistle)
    return wav_bytes(crush(finish(out, "canopy"), 64))


def siren_samples(length=6.0):
    """An air-raid siren: two rotors a minor third apart that wind up,
    wail and wind down, with the chopped tone of a real siren."""
    n = seconds(length)
    out = []
    ph1 = ph2 = 0.0
    for i in range(n):
        t = i / float(RATE)
        # wind up over 1.6 s, hold with a slow wobble, wind down at the end
        if t < 1.6:
            k = (t / 1.6) ** 0.7
        elif t < length - 1.8:
            k = 1.0 - 0.06 * (0.5 - 0.5 * math.cos(2 * math.pi * (t - 1.6) / 2.2))
        else:
            k = max(0.0, 1.0 - (t - (length - 1.8)) / 1.8) ** 1.3
        f1 = 120.0 + 380.0 * k
        f2 = f1 * 1.19
        ph1 += f1 / RATE
        ph2 += f2 / RATE
        a = math.sin(2 * math.pi * ph1) + 0.35 * math.sin(4 * math.pi * ph1) + 0.2 * square(ph1, 0.5)
        b = math.sin(2 * math.pi * ph2) + 0.35 * math.sin(4 * math.pi * ph2) + 0.2 * square(ph2, 0.5)
        amp = min(1.0, t * 3.0) * (0.25 + 0.75 * k)
        out.append((a + b) * amp)
    out = lowpass(out, 3200.0)
    return normalise(out, SIREN_PEAK)


def siren_mp3():
    """The siren encoded with lame from a WAV on its input: joint stereo at
    a constant 64 kbit/s, no tags, the same bytes on every run."""
    wav = wav_bytes(siren_samples())
    cmd = ["lame", "--quiet", "-m", "j", "-b", "64", "--noreplaygain", "-", "-"]
    proc = subprocess.run(cmd, input=wav, stdout=subprocess.PIPE, check=True)
    return proc.stdout
