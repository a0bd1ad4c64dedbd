"""Small synthesiser for the game's placeholder sounds: oscillators with
envelopes, a few soft timbres, filtered noise, and a buffer to mix them into.
Everything is plain Python floats in -1..1 at one sample rate, and seeded, so
the same script always writes the same bytes."""

import math
import random
import struct
import wave

SR = 22050
TAU = 2.0 * math.pi


def samples(seconds):
    return int(round(seconds * SR))


def midi(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# Timbres: one period's shape as a function of phase, kept soft (few and
# quiet upper harmonics) so nothing sounds harsh on phone speakers.
def sine(p):
    return math.sin(p)


def warm(p):
    return math.sin(p) + 0.25 * math.sin(2 * p) + 0.08 * math.sin(3 * p)


def soft_triangle(p):
    return math.sin(p) - math.sin(3 * p) / 9.0 + math.sin(5 * p) / 25.0


def envelope(n, attack, decay, sustain=0.0, release=None):
    """Attack ramp, then an exponential fall towards `sustain`; with a
    release time the last `release` seconds fade to silence."""
    a = max(1, samples(attack))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        else:
            t = (i - a) / SR
            v = sustain + (1.0 - sustain) * math.exp(-t / decay)
        out.append(v)
    if release:
        r = min(n, max(1, samples(release)))
        for k in range(r):
            out[n - r + k] *= 1.0 - (k + 1) / r
    return out


def tone(freq, seconds, shape=sine, attack=0.005, decay=0.2, sustain=0.0, release=0.02,
         freq_end=None, vibrato=0.0, vibrato_rate=5.0):
    """One note; with freq_end the pitch glides exponentially to it."""
    n = samples(seconds)
    env = envelope(n, attack, decay, sustain, release)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / SR
        f = freq
        if freq_end:
            f = freq * (freq_end / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vibrato_rate * t)
        phase += TAU * f / SR
        out.append(shape(phase) * env[i])
    return out


def bell(freq, seconds, ratio=3.5, index=2.0, decay=0.35, attack=0.002):
    """A soft FM bell: the brightness dies away faster than the note."""
    # Keep the sidebands under ~8 kHz: above that, at this sample rate, they
    # fold back as harsh inharmonic whistles.
    ceiling = 8000.0
    if freq * (1.0 + ratio) > ceiling:
        ratio = 1.0 if freq * 2.0 > ceiling else 2.0
    index = max(0.0, min(index, (ceiling - freq) / (freq * ratio) - 1.0))
    n = samples(seconds)
    env = envelope(n, attack, decay, 0.0, 0.03)
    out = []
    for i in range(n):
        t = i / SR
        mod = index * math.exp(-t / (decay * 0.4)) * math.sin(TAU * freq * ratio * t)
        out.append(math.sin(TAU * freq * t + mod) * env[i])
    return out


def noise(seconds, seed, attack=0.005, decay=0.1, release=0.02):
    rng = random.Random(seed)
    n = samples(seconds)
    env = envelope(n, attack, decay, 0.0, release)
    return [(rng.random() * 2.0 - 1.0) * env[i] for i in range(n)]


def band_pass(signal, cutoff_start, cutoff_end=None, q=2.0):
    """A state-variable band-pass whose centre glides between two
    frequencies: the sound of air for whooshes."""
    low = band = 0.0
    out = []
    n = len(signal)
    damp = 1.0 / q
    for i, x in enumerate(signal):
        c = cutoff_start
        if cutoff_end:
            c = cutoff_start * (cutoff_end / cutoff_start) ** (i / max(1, n - 1))
        f = 2.0 * math.sin(math.pi * min(c, SR / 6.0) / SR)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def low_pass(signal, cutoff):
    a = math.exp(-TAU * cutoff / SR)
    y = 0.0
    out = []
    for x in signal:
        y = (1.0 - a) * x + a * y
        out.append(y)
    return out


class Buffer:
    """A length of silence that notes are mixed into. A looping buffer
    wraps what runs past its end round to its start, so the loop joins
    without a seam."""

    def __init__(self, seconds, loop=False):
        self.data = [0.0] * samples(seconds)
        self.loop = loop

    def add(self, signal, at_seconds, gain=1.0):
        start = samples(at_seconds)
        n = len(self.data)
        for i, x in enumerate(signal):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            self.data[j] += x * gain

    def normalised(self, peak=0.8):
        top = max(1e-9, max(abs(x) for x in self.data))
        return [x * peak / top for x in self.data]


def sequence(parts, tail=0.0):
    """Mixes (start_seconds, signal, gain) parts into one sound."""
    end = max(start + len(sig) / SR for start, sig, _ in parts) + tail
    buf = Buffer(end)
    for start, sig, gain in parts:
        buf.add(sig, start, gain)
    return buf.normalised()


def write_wav(path, signal):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767))) for x in signal)
        w.writeframes(frames)
