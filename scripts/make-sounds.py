#!/usr/bin/env python3
"""Writes the client's sound clips and music: content/client/downloadable/Sounds/<clip>.wav.

    scripts/make-sounds.py          # rewrites every clip; the same files each run (fixed seeds)

A small procedural synthesiser of our own: oscillators (sine, square, saw, triangle, noise) with envelopes,
pitch slides and one-pole filters, mixed into mono 16-bit WAV at 22050 Hz. Music is a few bars that loop
seamlessly (no note rings past the loop's end). The clip names are the ones the client settings database's
sound tables name (content/client/downloadable/ClientSettingsDatabase.json). Standard library only.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "content", "client", "downloadable", "Sounds"))
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env(n, attack, release, sustain=1.0, hold=None):
    # a linear attack, a hold at the sustain level, an exponential-looking release to zero
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    h = n - a - r if hold is None else int(hold * RATE)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i < a + max(0, h):
            out.append(sustain)
        else:
            t = (i - a - max(0, h)) / r
            out.append(sustain * max(0.0, 1 - t) ** 2)
    return out


def osc(kind, freq, seconds, to=None, vibrato=0.0, vib_rate=5.0, seed=1):
    # one oscillator; freq slides exponentially to `to` over the clip
    n = int(seconds * RATE)
    rnd = random.Random(seed)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        f = freq * ((to / freq) ** t if to else 1.0)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * i / RATE)
        phase = (phase + f / RATE) % 1.0
        if kind == "sine":
            v = math.sin(TAU * phase)
        elif kind == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif kind == "saw":
            v = 2 * phase - 1
        elif kind == "tri":
            v = 4 * abs(phase - 0.5) - 1
        else:
            v = rnd.uniform(-1, 1)
        out.append(v)
    return out


def lowpass(samples, cutoff):
    k = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for s in samples:
        y += k * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def shape(samples, envelope, gain=1.0):
    return [s * e * gain for s, e in zip(samples, envelope)]


def mix(*parts, length=None):
    # parts: (start seconds, samples)
    n = length if length is not None else max(int(start * RATE) + len(s) for start, s in parts)
    out = [0.0] * n
    for start, s in parts:
        o = int(start * RATE)
        for i, v in enumerate(s):
            if 0 <= o + i < n:
                out[o + i] += v
    return out


def note(freq, seconds, kind="tri", attack=0.01, release=None, gain=0.5, to=None, vibrato=0.0):
    n = int(seconds * RATE)
    return shape(osc(kind, freq, seconds, to=to, vibrato=vibrato), env(n, attack, release or seconds * 0.8), gain)


def noise(seconds, cutoff=4000, attack=0.002, release=None, gain=0.5, high=None, seed=7):
    n = int(seconds * RATE)
    s = lowpass(osc("noise", 1, seconds, seed=seed), cutoff)
    if high:
        s = highpass(s, high)
    return shape(s, env(n, attack, release or seconds * 0.9), gain)


def hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


NOTE = {n: i for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def pitch(name):
    # "C4", "F#3"
    return hz(NOTE[name[:-1]] - 9 + (int(name[-1]) - 4) * 12)


# ---- the pieces ----
def kick(gain=0.9):
    return note(120, 0.25, "sine", 0.001, 0.22, gain, to=40)


def snare(gain=0.45):
    return mix((0, noise(0.18, 6000, release=0.16, gain=gain, high=800)), (0, note(190, 0.1, "tri", 0.001, 0.08, gain * 0.6)))


def hat(gain=0.18):
    return noise(0.05, 9000, release=0.04, gain=gain, high=5000, seed=11)


def clang(freq, seconds=0.35, gain=0.5, seed=3):
    # metal on metal: inharmonic partials over a bright noise hit
    parts = [(0, noise(0.05, 8000, release=0.05, gain=gain * 0.8, high=2000, seed=seed))]
    for ratio, g in [(1.0, 0.5), (2.76, 0.3), (5.4, 0.2), (8.93, 0.12)]:
        parts.append((0, note(freq * ratio, seconds, "sine", 0.001, seconds, gain * g)))
    return mix(*parts)


def chime(freqs, step=0.07, seconds=0.5, gain=0.35, kind="sine"):
    return mix(*[(i * step, note(f, seconds, kind, 0.003, seconds, gain)) for i, f in enumerate(freqs)])


def whoosh(seconds, low, high, gain=0.4, seed=5):
    n = int(seconds * RATE)
    s = osc("noise", 1, seconds, seed=seed)
    out, y = [], 0.0
    for i, v in enumerate(s):
        cutoff = low * (high / low) ** (i / n)
        k = 1 - math.exp(-TAU * cutoff / RATE)
        y += k * (v - y)
        out.append(y)
    return shape(out, env(n, seconds * 0.4, seconds * 0.6), gain * 2)


def boom(seconds=0.9, gain=0.8):
    return mix((0, note(90, seconds, "sine", 0.002, seconds, gain, to=30)), (0, noise(seconds, 1200, release=seconds, gain=gain * 0.8)),
               (0, noise(0.15, 7000, release=0.12, gain=gain * 0.4, high=1500, seed=9)))


def grunt(freq, seconds=0.3, gain=0.4, to=None, seed=13):
    # a voice-like burst: a buzzy tone through a low filter, with breath
    tone = lowpass(osc("saw", freq, seconds, to=to or freq * 0.8, vibrato=0.03, vib_rate=18), 900)
    n = len(tone)
    return mix((0, shape(tone, env(n, 0.02, seconds * 0.7), gain * 1.6)), (0, noise(seconds, 1500, 0.02, seconds * 0.8, gain * 0.2, seed=seed)))


def chord_notes(names):
    return [pitch(n) for n in names]


def music(bpm, bars, progression, bass_kind, lead, drums, pad_gain=0.12, lead_gain=0.16, swing=0.0):
    # a loop of `bars` 4/4 bars: a pad of the chord, a bass on the beats, an arpeggio lead, a drum pattern
    beat = 60.0 / bpm
    length = int(bars * 4 * beat * RATE)
    parts = []
    for bar in range(bars):
        chord = chord_notes(progression[bar % len(progression)])
        t0 = bar * 4 * beat
        for f in chord:
            parts.append((t0, note(f, 4 * beat * 0.98, "tri", 0.3, 1.2, pad_gain)))
        for b in range(4):
            parts.append((t0 + b * beat, note(chord[0] / 2, beat * 0.9, bass_kind, 0.005, beat * 0.6, 0.28)))
        for s in range(8):
            f = chord[lead[s % len(lead)] % len(chord)] * (2 if lead[s % len(lead)] >= len(chord) else 1)
            start = t0 + s * beat / 2 + (swing * beat / 2 if s % 2 else 0)
            parts.append((start, note(f * 2, beat * 0.45, "square", 0.005, beat * 0.4, lead_gain * 0.5)))
        for b in range(8):
            hit = drums[b % len(drums)]
            at = t0 + b * beat / 2
            if "k" in hit:
                parts.append((at, kick()))
            if "s" in hit:
                parts.append((at, snare()))
            if "h" in hit:
                parts.append((at, hat()))
    return mix(*parts, length=length)


def fanfare(notes, step, last, gain=0.3, kind="saw", drum=True):
    parts = []
    for i, f in enumerate(notes):
        seconds = last if i == len(notes) - 1 else step * 1.1
        tone = lowpass(osc(kind, f, seconds, vibrato=0.004), 2500)
        parts.append((i * step, shape(tone, env(len(tone), 0.01, seconds * 0.7), gain)))
    if drum:
        parts.append(((len(notes) - 1) * step, boom(0.6, 0.35)))
    return mix(*parts)


def footsteps(seconds, count, low, gain=0.5, seed=21):
    return mix(*[(i * seconds / count, mix((0, note(low, 0.09, "sine", 0.001, 0.08, gain, to=low * 0.6)),
                                           (0, noise(0.07, 1800, release=0.06, gain=gain * 0.5, seed=seed + i))))
                 for i in range(count)], length=int(seconds * RATE))


def zap(seconds, seed):
    rnd = random.Random(seed)
    return mix(*[(rnd.uniform(0, seconds * 0.7), noise(0.04, 9000, release=0.035, gain=0.5, high=2500, seed=seed + i))
                 for i in range(12)], (0, note(110, seconds, "saw", 0.001, seconds, 0.12)))


C = chord_notes
CLIPS = {
    # interface
    "ui/click": lambda: mix((0, note(1800, 0.05, "sine", 0.001, 0.045, 0.5, to=1200)), (0, noise(0.02, 8000, release=0.02, gain=0.2))),
    "ui/load": lambda: chime([pitch("E5"), pitch("B5")], 0.08, 0.3, 0.35),
    "ui/buy": lambda: chime([pitch("G5"), pitch("C6"), pitch("E6")], 0.05, 0.4, 0.3),
    "ui/notification": lambda: chime([pitch("A5"), pitch("E6")], 0.14, 0.5, 0.35),
    "ui/gold": lambda: mix(*[(i * 0.06, clang(2200 + 180 * i, 0.3, 0.25, seed=i)) for i in range(5)]),
    "ui/gem": lambda: chime([pitch(n) for n in ["E6", "G#6", "B6", "E7"]], 0.05, 0.45, 0.22),
    "ui/tokens": lambda: mix((0, clang(1500, 0.4, 0.35)), (0.09, clang(1900, 0.4, 0.3, seed=5))),
    "ui/reward-gold": lambda: mix(*[(i * 0.05, clang(2400 + 250 * (i % 3), 0.25, 0.25, seed=i + 9)) for i in range(4)]),
    "ui/reward-gem": lambda: chime([pitch(n) for n in ["B5", "E6", "G#6"]], 0.06, 0.4, 0.25),
    "ui/reward-card": lambda: mix((0, whoosh(0.25, 400, 5000, 0.3)), (0.15, chime([pitch("C6"), pitch("G6")], 0.06, 0.35, 0.25))),
    "ui/reward-chest": lambda: mix((0, boom(0.4, 0.4)), (0.1, chime([pitch("C5"), pitch("E5"), pitch("G5")], 0.06, 0.4, 0.25))),
    "ui/reward-exp": lambda: chime([pitch(n) for n in ["C5", "E5", "G5", "C6"]], 0.06, 0.35, 0.25, "tri"),
    "ui/reward-tokens": lambda: mix((0, clang(1700, 0.35, 0.3, seed=17)), (0.07, chime([pitch("D6")], 0.05, 0.3, 0.2))),
    "ui/card-click": lambda: note(2600, 0.03, "sine", 0.001, 0.028, 0.4, to=1800),
    "ui/card-drag": lambda: whoosh(0.22, 800, 3000, 0.25),
    "ui/card-put": lambda: mix((0, note(220, 0.12, "sine", 0.001, 0.1, 0.6, to=110)), (0, noise(0.05, 3000, release=0.04, gain=0.3))),
    "ui/copies-limit": lambda: note(180, 0.25, "square", 0.005, 0.2, 0.18, to=150),
    "ui/mana-limit": lambda: mix((0, note(300, 0.14, "square", 0.005, 0.1, 0.18)), (0.13, note(220, 0.18, "square", 0.005, 0.15, 0.18))),
    "ui/card-fail": lambda: mix((0, note(140, 0.12, "saw", 0.005, 0.1, 0.25)), (0.14, note(140, 0.12, "saw", 0.005, 0.1, 0.25))),
    "ui/upgrade": lambda: mix((0, chime([pitch(n) for n in ["C5", "E5", "G5", "C6", "E6"]], 0.07, 0.6, 0.25, "tri")),
                              (0.3, whoosh(0.5, 2000, 9000, 0.12))),
    "ui/chest-open": lambda: mix((0, note(90, 0.5, "saw", 0.05, 0.4, 0.12, to=140)), (0.45, boom(0.6, 0.5)),
                                 (0.55, chime([pitch(n) for n in ["G5", "C6", "E6", "G6"]], 0.06, 0.7, 0.22))),
    "ui/chest-gold": lambda: mix(*[(i * 0.045, clang(2000 + 300 * (i % 4), 0.3, 0.22, seed=i + 30)) for i in range(6)]),
    "ui/chest-card": lambda: mix((0, whoosh(0.2, 600, 6000, 0.3)), (0.12, note(pitch("A5"), 0.3, "sine", 0.003, 0.28, 0.3))),
    "ui/chest-new-card": lambda: mix((0, whoosh(0.2, 600, 6000, 0.3)),
                                     (0.12, fanfare([pitch("C5"), pitch("E5"), pitch("G5"), pitch("C6")], 0.09, 0.5, 0.18, "square", False))),
    "ui/opponent-found": lambda: fanfare([pitch("G4"), pitch("D5")], 0.16, 0.5, 0.25, drum=False),
    "ui/purchase-gems": lambda: mix((0, chime([pitch(n) for n in ["E6", "B6"]], 0.05, 0.3, 0.25)), (0.05, clang(2500, 0.3, 0.2))),
    "ui/purchase-gold": lambda: mix(*[(i * 0.05, clang(1800 + 200 * i, 0.3, 0.25, seed=i + 40)) for i in range(3)]),
    "ui/purchase-free": lambda: chime([pitch(n) for n in ["D5", "F#5", "A5"]], 0.06, 0.4, 0.28, "tri"),
    "ui/war-pass-buy": lambda: fanfare([pitch("C5"), pitch("G5"), pitch("C6")], 0.1, 0.6, 0.2),
    "ui/war-pass-claim": lambda: chime([pitch(n) for n in ["G5", "B5", "D6"]], 0.05, 0.4, 0.25, "tri"),
    "ui/mana-full": lambda: chime([pitch(n) for n in ["A5", "C#6", "E6"]], 0.0, 0.5, 0.18, "tri"),
    "ui/mana-double": lambda: mix((0, whoosh(0.6, 300, 8000, 0.3)), (0.4, chime([pitch("E6"), pitch("A6")], 0.05, 0.4, 0.2))),
    # squads and units
    "squad/reserve": lambda: fanfare([pitch("D4"), pitch("A4"), pitch("D5")], 0.14, 0.5, 0.22, "saw", False),
    "squad/march-1": lambda: footsteps(1.0, 4, 90),
    "squad/gallop-1": lambda: footsteps(1.0, 6, 130, 0.45, seed=40),
    "squad/sword-1": lambda: clang(900, 0.3, 0.45, seed=1),
    "squad/sword-2": lambda: clang(1150, 0.3, 0.45, seed=2),
    "squad/sword-3": lambda: clang(760, 0.35, 0.45, seed=4),
    "squad/elephant-hit": lambda: mix((0, note(70, 0.4, "sine", 0.002, 0.38, 0.7, to=40)), (0, noise(0.2, 900, release=0.18, gain=0.4))),
    "squad/horse": lambda: grunt(520, 0.6, 0.3, to=300, seed=50),
    "squad/elephant": lambda: lowpass(note(260, 0.9, "saw", 0.05, 0.6, 0.35, to=420, vibrato=0.02), 2200),
    "squad/cry-1": lambda: grunt(170, 0.28, 0.4, seed=61),
    "squad/cry-2": lambda: grunt(210, 0.25, 0.4, to=150, seed=62),
    "squad/death": lambda: mix((0, grunt(180, 0.45, 0.4, to=90, seed=70)), (0.35, note(80, 0.25, "sine", 0.002, 0.22, 0.5, to=50))),
    # effects, projectiles and spells
    # a troop reaching the field: two drum beats under a short low horn
    "fx/troop-arrive": lambda: mix((0, kick(0.6)), (0.14, kick(0.5)),
                                   (0.1, lowpass(note(pitch("G3"), 0.45, "saw", 0.03, 0.3, 0.3, to=pitch("C4")), 1800))),
    "fx/spawn": lambda: mix((0, whoosh(0.5, 300, 6000, 0.3)), (0.3, chime([pitch("E5"), pitch("B5")], 0.05, 0.35, 0.2))),
    "fx/arrow": lambda: mix((0, whoosh(0.18, 2000, 6000, 0.25)), (0, note(2400, 0.18, "sine", 0.01, 0.15, 0.12, to=1400))),
    "fx/arrow-hit": lambda: mix((0, note(400, 0.08, "sine", 0.001, 0.07, 0.5, to=200)), (0, noise(0.05, 3500, release=0.04, gain=0.3))),
    "fx/bolt": lambda: mix((0, note(160, 0.25, "saw", 0.001, 0.2, 0.25, to=90)), (0, whoosh(0.25, 1500, 5000, 0.25))),
    "fx/bolt-hit": lambda: mix((0, note(260, 0.15, "sine", 0.001, 0.13, 0.6, to=120)), (0, noise(0.1, 2500, release=0.08, gain=0.4))),
    "fx/bomb": lambda: mix((0, note(110, 0.3, "sine", 0.001, 0.25, 0.7, to=60)), (0, noise(0.2, 1500, release=0.18, gain=0.3))),
    "fx/explosion": lambda: boom(0.9, 0.8),
    "fx/fireball": lambda: mix((0, whoosh(0.8, 200, 2500, 0.45)),
                               *[(0.1 + 0.06 * i, noise(0.03, 6000, release=0.025, gain=0.25, high=1500, seed=80 + i)) for i in range(8)]),
    "fx/meteor": lambda: mix((0, note(1800, 1.0, "sine", 0.05, 0.3, 0.12, to=300)), (0, whoosh(1.0, 300, 3000, 0.35))),
    "fx/meteor-hit": lambda: boom(1.3, 0.9),
    "fx/lightning": lambda: mix((0, noise(0.08, 10000, release=0.07, gain=0.8, high=1000, seed=90)), (0.03, boom(1.0, 0.5))),
    "fx/chain-lightning": lambda: zap(0.7, 100),
    "fx/poison": lambda: mix(*[(i * 0.09, note(300 + 90 * (i % 4), 0.08, "sine", 0.005, 0.07, 0.25, to=500 + 90 * (i % 3)))
                               for i in range(9)], (0, noise(0.9, 700, 0.2, 0.6, 0.12))),
    "fx/fear": lambda: mix((0, note(pitch("E4"), 1.0, "sine", 0.2, 0.7, 0.2, to=pitch("A3"), vibrato=0.02)),
                           (0, note(pitch("A#4"), 1.0, "sine", 0.2, 0.7, 0.15, to=pitch("D#4"), vibrato=0.025))),
    "fx/berserk": lambda: mix((0, grunt(110, 0.6, 0.5, to=140, seed=110)), (0.1, boom(0.5, 0.3))),
    "fx/trap": lambda: mix((0, clang(600, 0.25, 0.5, seed=120)), (0, note(140, 0.15, "square", 0.001, 0.12, 0.25, to=70))),
    "fx/stun": lambda: chime([pitch(n) for n in ["C7", "G6", "C7", "G6"]], 0.08, 0.2, 0.15),
    "fx/heal": lambda: chime([pitch(n) for n in ["F5", "A5", "C6"]], 0.1, 0.6, 0.18, "tri"),
    "fx/portal": lambda: mix((0, note(110, 1.2, "saw", 0.3, 0.6, 0.12, vibrato=0.01)), (0, whoosh(1.2, 200, 1500, 0.2))),
    "fx/hawkeye": lambda: note(pitch("E6"), 0.4, "sine", 0.01, 0.35, 0.2, to=pitch("B6")),
    # music: loops, and the battle's jingles
    "music/lobby": lambda: music(96, 4, [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
                                 "tri", [0, 1, 2, 3, 2, 1, 0, 2], ["kh", "h", "sh", "h"], swing=0.15),
    "music/meadow": lambda: music(132, 4, [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["D4", "F4", "A4"], ["E3", "G#3", "B3"]],
                                  "saw", [0, 2, 1, 2, 3, 2, 1, 0], ["kh", "kh", "sh", "kh"], 0.1, 0.2),
    "music/matchmaking": lambda: music(120, 2, [["D3", "F3", "A3"], ["C3", "E3", "G3"]],
                                       "square", [0, 0, 2, 0, 0, 1, 0, 2], ["k", "h", "k", "h"], 0.08, 0.1),
    "music/war-pass": lambda: music(110, 2, [["D4", "F#4", "A4"], ["G3", "B3", "D4"]],
                                    "tri", [0, 1, 2, 3, 2, 1, 2, 1], ["kh", "h", "sh", "h"], 0.11, 0.15),
    "music/quests": lambda: music(100, 2, [["F3", "A3", "C4"], ["C3", "E3", "G3"]],
                                  "tri", [2, 1, 0, 1, 2, 3, 2, 1], ["k", "h", "s", "h"], 0.12, 0.14),
    "music/trophy-road": lambda: music(104, 2, [["G3", "B3", "D4"], ["C4", "E4", "G4"]],
                                       "tri", [0, 2, 3, 2, 0, 2, 3, 4], ["kh", "h", "sh", "h"], 0.11, 0.15),
    "music/mana-boost": lambda: music(150, 2, [["E3", "G3", "B3"], ["B2", "D#3", "F#3"]],
                                      "saw", [0, 1, 2, 3, 0, 1, 2, 3], ["kh", "sh", "kh", "sh"], 0.1, 0.2),
    "music/start": lambda: fanfare([pitch("G4"), pitch("G4"), pitch("C5"), pitch("E5")], 0.15, 1.2, 0.22),
    "music/victory": lambda: fanfare([pitch("C5"), pitch("E5"), pitch("G5"), pitch("C6")], 0.16, 2.2, 0.22),
    "music/defeat": lambda: fanfare([pitch("E4"), pitch("D#4"), pitch("D4"), pitch("C#4")], 0.32, 1.8, 0.2, "tri"),
}


def write(name, samples, peak):
    top = max(1e-6, max(abs(s) for s in samples))
    k = peak / top
    path = os.path.join(OUT, name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * k)) * 32767)) for s in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(data)
    return len(samples) / RATE, os.path.getsize(path)


def main():
    names = sys.argv[1:] or sorted(CLIPS)
    total = 0
    for name in names:
        seconds, size = write(name, CLIPS[name](), 0.6 if name.startswith("music/") else 0.85)
        total += size
        print("%-22s %5.2f s %7d bytes" % (name, seconds, size))
    print("%d clips, %d bytes" % (len(names), total))


if __name__ == "__main__":
    main()
