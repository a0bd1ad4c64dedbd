"""The home music: eight bars at 80 beats a minute (24 s) of soft pad
chords, a plucked arpeggio, a round bass and a gentle melody on top. It is
mixed into a looping buffer, so notes that ring past the end carry on at the
start and the track loops without a seam."""

import math

from synth import Buffer, bell, midi, tone, warm

BEAT = 60.0 / 80.0
BAR = 4 * BEAT

# (chord tones, bass note) per bar: C Am F G | C Em F G.
CHORDS = [
    ((60, 64, 67), 48), ((57, 60, 64), 45), ((57, 60, 65), 41), ((55, 59, 62), 43),
    ((60, 64, 67), 48), ((55, 59, 64), 40), ((57, 60, 65), 41), ((55, 59, 62), 43),
]

# (note, beats) per bar; None rests.
MELODY = [
    [(76, 1), (79, 1), (81, 1), (79, 1)],
    [(76, 2), (72, 1), (74, 1)],
    [(72, 1), (74, 1), (77, 1), (81, 1)],
    [(79, 3), (None, 1)],
    [(76, 1), (79, 1), (84, 1), (83, 1)],
    [(79, 2), (76, 1), (79, 1)],
    [(81, 1), (79, 1), (77, 1), (76, 1)],
    [(74, 2), (71, 1), (74, 1)],
]


def flute(p):
    return math.sin(p) + 0.12 * math.sin(2 * p)


def home_track():
    buf = Buffer(len(CHORDS) * BAR, loop=True)
    for bar, (chord, bass) in enumerate(CHORDS):
        start = bar * BAR
        for n in chord:
            pad = tone(midi(n), BAR + 0.8, warm, attack=0.45, decay=0.9, sustain=0.55, release=0.7)
            buf.add(pad, start, 0.16)
        for beat in (0, 2):
            buf.add(tone(midi(bass), 1.5 * BEAT, warm, attack=0.01, decay=0.5), start + beat * BEAT, 0.38)
        arpeggio = [chord[0], chord[1], chord[2], chord[1]] * 2
        for i, n in enumerate(arpeggio):
            buf.add(bell(midi(n + 12), 0.9, ratio=2.0, index=0.6, decay=0.28), start + i * BEAT / 2, 0.09)
        at = start
        for note, beats in MELODY[bar]:
            if note is not None:
                length = beats * BEAT
                voice = tone(midi(note), length + 0.2, flute, attack=0.06, decay=0.5, sustain=0.6,
                             release=0.25, vibrato=0.004, vibrato_rate=5.0)
                buf.add(voice, at, 0.28)
            at += beats * BEAT
    return buf.normalised(0.7)
