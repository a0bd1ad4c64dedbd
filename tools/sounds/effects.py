"""The sound effects, by the index the game plays them with. 0 to 2 are the
app's own (button click, popup close, popup open); the rest are placeholders
with distinct characters, named after where the game uses them, for a later
change to replace."""

from synth import (bell, band_pass, low_pass, midi, noise, sequence, sine, soft_triangle, tone, warm)


def click():
    # A soft pop: a short sine that drops in pitch, with a breath of noise.
    body = tone(900, 0.07, attack=0.001, decay=0.018, freq_end=260)
    air = low_pass(noise(0.02, seed=1, attack=0.0005, decay=0.004), 3000)
    return sequence([(0.0, body, 1.0), (0.0, air, 0.25)])


def popup_close():
    return sequence([(0.0, tone(1100, 0.13, warm, attack=0.003, decay=0.05, freq_end=520), 1.0)])


def popup_open():
    return sequence([(0.0, tone(520, 0.13, warm, attack=0.003, decay=0.06, freq_end=1100), 1.0)])


def chime():
    return sequence([(0.0, bell(midi(84), 0.6, decay=0.25), 1.0)])


def ding():
    return sequence([(0.0, bell(midi(79), 0.7, ratio=2.0, decay=0.3), 1.0),
                     (0.0, bell(midi(91), 0.5, ratio=2.0, decay=0.15), 0.3)])


def match_start():
    notes = [72, 76, 79, 84]
    parts = [(i * 0.09, tone(midi(n), 0.3, soft_triangle, decay=0.12), 1.0) for i, n in enumerate(notes)]
    parts.append((0.36, bell(midi(84), 0.5, decay=0.22), 0.6))
    return sequence(parts)


def sparkle():
    notes = [96, 91, 100, 94, 103]
    return sequence([(i * 0.05, bell(midi(n), 0.25, ratio=4.0, index=1.2, decay=0.07), 1.0 - i * 0.12)
                     for i, n in enumerate(notes)])


def whoosh():
    air = band_pass(noise(0.38, seed=7, attack=0.12, decay=0.12), 400, 2600, q=3.0)
    return sequence([(0.0, air, 1.0)])


def reveal():
    swell = tone(midi(67), 0.32, warm, attack=0.08, decay=0.1, freq_end=midi(79))
    pop = tone(700, 0.05, attack=0.001, decay=0.012, freq_end=300)
    return sequence([(0.0, swell, 0.8), (0.2, pop, 0.7)])


def tick():
    knock = tone(1800, 0.045, attack=0.0005, decay=0.008)
    wood = low_pass(noise(0.03, seed=9, attack=0.0005, decay=0.005), 2500)
    return sequence([(0.0, knock, 1.0), (0.0, wood, 0.4)])


def success():
    return sequence([(0.0, bell(midi(79), 0.45, ratio=2.0, decay=0.2), 0.9),
                     (0.13, bell(midi(84), 0.65, ratio=2.0, decay=0.3), 1.0)])


def trophy():
    notes = [84, 88, 91, 96]
    return sequence([(i * 0.08, bell(midi(n), 0.6, ratio=3.0, index=1.5, decay=0.25), 1.0)
                     for i, n in enumerate(notes)])


def submit():
    shutter = band_pass(noise(0.08, seed=12, attack=0.001, decay=0.02), 1800, 900, q=1.5)
    lift = tone(midi(72), 0.3, warm, attack=0.01, decay=0.12, freq_end=midi(79))
    return sequence([(0.0, shutter, 0.8), (0.05, lift, 0.7)])


def lose():
    notes = [(0.0, 67), (0.28, 63), (0.56, 60)]
    return sequence([(t, tone(midi(n), 0.5, soft_triangle, attack=0.02, decay=0.25, vibrato=0.006), 1.0)
                     for t, n in notes])


def win():
    parts = [(i * 0.1, tone(midi(n), 0.25, soft_triangle, decay=0.1), 0.9)
             for i, n in enumerate([72, 76, 79, 84])]
    for n in (72, 76, 79, 84):
        parts.append((0.45, tone(midi(n), 0.75, warm, attack=0.01, decay=0.35), 0.5))
    parts.append((0.45, bell(midi(96), 0.6, decay=0.25), 0.3))
    return sequence(parts)


def drum_roll():
    # Soft taps that come faster and louder, as a chest shakes open.
    parts = []
    t, gap, gain = 0.0, 0.12, 0.35
    while t < 0.95:
        tap = low_pass(noise(0.05, seed=int(t * 1000) + 15, attack=0.001, decay=0.012), 1400)
        body = tone(160, 0.05, attack=0.001, decay=0.015)
        parts += [(t, tap, gain), (t, body, gain * 0.8)]
        t += gap
        gap = max(0.035, gap * 0.85)
        gain = min(1.0, gain * 1.08)
    return sequence(parts)


def fanfare():
    chord = [(72, 0.0), (76, 0.06), (79, 0.12), (84, 0.18)]
    parts = [(t, tone(midi(n), 1.0, warm, attack=0.02, decay=0.45), 0.6) for n, t in chord]
    parts.append((0.18, bell(midi(91), 0.8, decay=0.3), 0.5))
    parts.append((0.3, bell(midi(96), 0.7, decay=0.25), 0.35))
    return sequence(parts)


def coin():
    return sequence([(0.0, bell(midi(83), 0.12, ratio=2.0, index=1.0, decay=0.06), 0.8),
                     (0.07, bell(midi(88), 0.3, ratio=2.0, index=1.0, decay=0.12), 1.0)])


def cash():
    notes = [88, 91, 86, 93, 89]
    return sequence([(i * 0.06, bell(midi(n), 0.28, ratio=2.0, index=1.2, decay=0.09), 1.0)
                     for i, n in enumerate(notes)])


def search_ticks():
    # A roulette's steady ticking, alternating two pitches; the game stops
    # it when the opponent is found.
    parts = []
    for i in range(16):
        parts.append((i * 0.125, tone(1500 if i % 2 == 0 else 1200, 0.04, attack=0.0005, decay=0.008), 1.0))
    return sequence(parts)


def found():
    rise = tone(600, 0.12, warm, attack=0.003, decay=0.05, freq_end=1300)
    return sequence([(0.0, rise, 0.7), (0.08, bell(midi(88), 0.35, ratio=2.0, decay=0.14), 1.0)])


def fly_up():
    air = band_pass(noise(0.5, seed=21, attack=0.2, decay=0.12), 500, 4000, q=4.0)
    glide = tone(midi(72), 0.45, sine, attack=0.1, decay=0.15, freq_end=midi(91))
    return sequence([(0.0, air, 1.0), (0.0, glide, 0.25)])


def heart_pop():
    pop = lambda f: tone(f, 0.07, attack=0.001, decay=0.02, freq_end=f * 0.4)
    return sequence([(0.0, pop(700), 1.0), (0.1, pop(950), 0.8)])


def bubble():
    return sequence([(i * 0.07, tone(f, 0.09, attack=0.002, decay=0.03, freq_end=f * 1.8), 0.9)
                     for i, f in enumerate((400, 520, 660))])


def bell_note():
    return sequence([(0.0, bell(midi(81), 0.7, ratio=1.4, index=1.5, decay=0.3), 1.0)])


# (index, file name, builder, volume in the table)
EFFECTS = [
    (0, "click", click, 0.8),
    (1, "popup_close", popup_close, 0.7),
    (2, "popup_open", popup_open, 0.7),
    (3, "chime", chime, 0.7),
    (4, "ding", ding, 0.8),
    (5, "match_start", match_start, 0.8),
    (6, "sparkle", sparkle, 0.6),
    (7, "whoosh", whoosh, 0.6),
    (8, "reveal", reveal, 0.7),
    (9, "tick", tick, 0.6),
    (10, "success", success, 0.8),
    (11, "trophy", trophy, 0.8),
    (12, "submit", submit, 0.7),
    (13, "lose", lose, 0.7),
    (14, "win", win, 0.8),
    (15, "drum_roll", drum_roll, 0.7),
    (16, "fanfare", fanfare, 0.8),
    (17, "coin", coin, 0.7),
    (18, "cash", cash, 0.7),
    (19, "search_ticks", search_ticks, 0.5),
    (20, "found", found, 0.8),
    (21, "fly_up", fly_up, 0.6),
    (22, "heart_pop", heart_pop, 0.7),
    (23, "bubble", bubble, 0.6),
    (24, "bell", bell_note, 0.7),
]
