#!/usr/bin/env python3
"""Synthesises the demo case's sound effects and music into a folder.

Usage: python3 scripts/synth_sounds.py OUT_DIR

Writes OUT_DIR/<effect>.wav for every effect name and OUT_DIR/music/<track>.wav
for the music tracks 0-12 (mono, 22050 Hz, 16-bit). Every sound draws from its
own random generator seeded by its name, so a run always writes the same bytes
and the sounds do not depend on each other's order. Music and the rain are
mixed circularly: a tail that runs past the end wraps to the start, so the
files loop without a seam.
"""

import array
import concurrent.futures
import functools
import math
import os
import random
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


# --- building blocks -----------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def rng(name):
    return random.Random("cutline:" + name)


@functools.lru_cache(maxsize=None)
def _tone(freq, seconds, decay=6.0, partials=((1, 1.0),), attack=0.004, glide=0.0):
    """A struck tone: sine partials under an exponential decay; glide bends the pitch."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for mult, amp in partials:
        w = TAU * freq * mult / RATE
        if glide:
            # Phase of a linear sweep: w * (i + glide * i^2 / (2 n)).
            k = glide / (2 * n)
            wave = [amp * math.sin(w * (i + k * i * i)) for i in range(n)]
        else:
            wave = [amp * math.sin(w * i) for i in range(n)]
        out = [a + b for a, b in zip(out, wave)]
    att = max(1, int(attack * RATE))
    fall = math.exp(-decay / RATE)
    env = [fall ** i for i in range(n)]
    for i in range(min(att, n)):
        env[i] *= i / att
    return tuple(a * e for a, e in zip(out, env))


def tone(freq, seconds, decay=6.0, partials=((1, 1.0),), attack=0.004, glide=0.0):
    """A struck tone (cached: the music strikes the same notes again and again)."""
    return list(_tone(freq, seconds, decay, partials, attack, glide))


def noise(r, seconds):
    return [r.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz (a callable of the sample position bends it)."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def envelope(samples, attack, decay):
    n = len(samples)
    att = max(1, int(attack * RATE))
    return [s * (min(1.0, i / att)) * math.exp(-decay * i / RATE) for i, s in enumerate(samples)]


def mix_into(target, samples, at, gain=1.0, wrap=False):
    start = int(at * RATE)
    n = len(target)
    pos = 0
    while pos < len(samples) and start < n:
        end = min(n, start + len(samples) - pos)
        part = samples[pos:pos + end - start]
        target[start:end] = [t + gain * x for t, x in zip(target[start:end], part)]
        pos += end - start
        if not wrap:
            break
        start = 0


def scaled(samples, gain):
    return [s * gain for s in samples]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def peak_of(samples):
    return max(max(samples), -min(samples))


def normalise(samples, peak):
    top = max(1e-9, peak_of(samples))
    return [s * peak / top for s in samples]


def fade_edges(samples, seconds=0.005):
    n = min(len(samples) // 2, int(seconds * RATE))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    top = max(1.0, peak_of(samples))
    frames = array.array("h", [int(s * 32767 / top) for s in samples])
    if sys.byteorder == "big":
        frames.byteswap()
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())
    os.replace(tmp, path)


def note_freq(name):
    """'A4', 'C#5', 'Bb3' -> Hz."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[0] == "b":
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


# Piano-like partials: a bright attack that mellows (upper partials decay faster
# through the shared envelope and their smaller amplitudes).
PLUCK = ((1, 1.0), (2, 0.42), (3, 0.18), (4, 0.08), (5.02, 0.04))
BELL = ((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.93, 0.1))


# --- effects -----------------------------------------------------------------------

def click(r, freq=1800, seconds=0.05):
    body = tone(freq, seconds, decay=90, partials=((1, 1.0), (2.1, 0.3)))
    tick = envelope(highpass(noise(r, seconds), 2500), 0.0005, 160)
    return [a * 0.6 + b * 0.5 for a, b in zip(body, tick)]


def chime(notes, gap, length=1.2, partials=BELL, decay=4.0):
    out = silence(gap * (len(notes) - 1) + length)
    for k, n in enumerate(notes):
        mix_into(out, tone(note_freq(n), length, decay=decay, partials=partials), k * gap, 0.7)
    return out


def creak(r, seconds, base=140):
    """A wooden hinge: a rough tone whose pitch wanders."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    wobble = [r.uniform(-1, 1) for _ in range(12)]
    for i in range(n):
        t = i / n
        k = t * (len(wobble) - 1)
        w = wobble[int(k)] + (wobble[min(int(k) + 1, len(wobble) - 1)] - wobble[int(k)]) * (k - int(k))
        phase += TAU * base * (1 + 0.35 * t + 0.08 * w) / RATE
        saw = (phase / TAU) % 1.0 * 2 - 1
        out.append(saw * math.sin(math.pi * t) ** 0.5)
    return lowpass(out, 1400)


def thud(r, freq=80, seconds=0.5):
    body = tone(freq, seconds, decay=9, partials=((1, 1.0), (1.5, 0.3)), glide=-0.3)
    dust = envelope(lowpass(noise(r, seconds), 900), 0.001, 25)
    return [a + 0.4 * b for a, b in zip(body, dust)]


def effects():
    fx = {}
    r = rng
    fx["common_btn"] = click(r("common_btn"), 1500, 0.06)
    fx["common_btn_2"] = click(r("common_btn_2"), 950, 0.07)
    fx["common_btn_submit"] = chime(["E5", "B5"], 0.07, 0.6, decay=7)
    fx["common_popup"] = envelope(tone(520, 0.18, decay=14, glide=0.6, partials=((1, 1), (2, 0.2))), 0.006, 0)
    door = silence(1.1)
    mix_into(door, creak(r("door_creak"), 0.6), 0.0, 0.35)
    mix_into(door, thud(r("door_thud"), 70, 0.5), 0.55, 0.9)
    mix_into(door, click(r("door_latch"), 2200, 0.05), 0.62, 0.4)
    fx["exit_door"] = door
    fx["game_over"] = chime(["A4", "F4", "D4", "A3"], 0.32, 1.6, partials=PLUCK, decay=2.2)
    whoosh = envelope(lowpass(noise(r("ui_show_choice"), 0.5), lambda i: 300 + i * 0.35), 0.2, 5)
    show = silence(0.9)
    mix_into(show, whoosh, 0, 0.5)
    mix_into(show, chime(["A5"], 0.1, 0.6), 0.3, 0.8)
    fx["ui_show_choice"] = show
    fx["ui_evidence_get3"] = chime(["C6", "E6", "G6"], 0.11, 1.4)
    ending = chime(["G5", "B5", "D6", "G6", "B6"], 0.16, 2.2, decay=2.0)
    shimmer = envelope(highpass(noise(r("ui_ending_get"), len(ending) / RATE), 6000), 0.4, 1.6)
    fx["ui_ending_get"] = [a + 0.05 * b for a, b in zip(ending, shimmer)]
    fx["ipad_click"] = click(r("ipad_click"), 2600, 0.035)
    keys = silence(0.2)
    for k, at in enumerate((0.0, 0.07, 0.12)):
        mix_into(keys, envelope(highpass(noise(r("laptop%d" % k), 0.04), 1800), 0.0005, 120), at, 0.6)
    fx["interaction_laptop_click"] = keys
    rustle = noise(r("interaction_note"), 0.5)
    fx["interaction_note"] = [s * (0.5 + 0.5 * math.sin(i / RATE * TAU * 19)) * math.sin(math.pi * i / len(rustle))
                              for i, s in enumerate(highpass(rustle, 2000))]
    vib = silence(1.1)
    for at in (0.0, 0.5):
        buzz = [math.copysign(1, math.sin(TAU * 165 * i / RATE)) * 0.6 for i in range(int(0.34 * RATE))]
        mix_into(vib, fade_edges(lowpass(buzz, 700), 0.02), at, 0.8)
    fx["interaction_phone_vib"] = vib
    lock = silence(0.3)
    mix_into(lock, click(r("interaction_phone_lock"), 1200, 0.05), 0, 0.8)
    mix_into(lock, tone(330, 0.2, decay=18), 0.03, 0.4)
    fx["interaction_phone_lock"] = lock
    fx["door_lock_touch"] = fade_edges(tone(1320, 0.09, decay=4, partials=((1, 1), (3, 0.15))))
    opened = silence(1.3)
    for k, n in enumerate(["E6", "G#6", "B6", "E7"]):
        mix_into(opened, fade_edges(tone(note_freq(n), 0.11, decay=3)), k * 0.11, 0.45)
    motor = [math.sin(TAU * 95 * i / RATE) * (0.5 + 0.5 * math.sin(TAU * 11 * i / RATE)) for i in range(int(0.5 * RATE))]
    mix_into(opened, fade_edges(lowpass(motor, 500), 0.05), 0.5, 0.5)
    mix_into(opened, click(r("door_lock_open"), 1600, 0.05), 1.0, 0.6)
    fx["door_lock_open"] = opened
    wood = silence(0.5)
    for k, at in enumerate((0.0, 0.18)):
        knock = tone(210, 0.2, decay=30, partials=((1, 1), (2.3, 0.4), (3.9, 0.2)))
        grit = envelope(lowpass(noise(r("wood%d" % k), 0.2), 2500), 0.0005, 60)
        mix_into(wood, [a + 0.3 * b for a, b in zip(knock, grit)], at, 0.8)
    fx["item_wood"] = wood
    snap_noise = envelope(noise(r("item_snap"), 0.12), 0.0003, 70)
    fx["item_snap"] = [a * 0.6 + b for a, b in zip(snap_noise, tone(2900, 0.12, decay=60))]
    fx["item_tape"] = envelope(lowpass(noise(r("item_tape"), 0.35), lambda i: 3500 - i * 0.2), 0.002, 9)
    switch = silence(0.25)
    mix_into(switch, click(r("switch_a"), 900, 0.05), 0.0, 0.8)
    mix_into(switch, click(r("switch_b"), 1300, 0.05), 0.09, 0.6)
    fx["item_switch"] = switch
    open_door = silence(1.0)
    mix_into(open_door, click(r("open_latch"), 1800, 0.06), 0.0, 0.7)
    mix_into(open_door, creak(r("open_creak"), 0.8, 120), 0.1, 0.35)
    fx["item_open_door"] = open_door
    crash = silence(1.2)
    mix_into(crash, envelope(lowpass(noise(r("pot_crash"), 0.8), 3000), 0.001, 7), 0, 0.7)
    mix_into(crash, thud(r("pot_thud"), 110, 0.4), 0, 0.8)
    pot = r("pot_shards")
    for _ in range(7):
        mix_into(crash, tone(pot.uniform(1800, 4200), 0.3, decay=20, partials=BELL), pot.uniform(0.02, 0.5), 0.15)
    fx["flower_pot_break"] = crash
    fx["mouse_click"] = click(r("mouse_click"), 3000, 0.025)
    zipper = noise(r("zipclick_01"), 0.28)
    fx["zipclick_01"] = [s * (0.6 + 0.4 * math.sin(TAU * 60 * i / RATE)) * math.sin(math.pi * i / len(zipper))
                         for i, s in enumerate(lowpass(zipper, lambda i: 800 + i * 0.9))]
    fx["wooden_something"] = thud(r("wooden_something"), 95, 0.7)
    msg = silence(0.35)
    mix_into(msg, fade_edges(tone(note_freq("A5"), 0.12, decay=20)), 0, 0.5)
    mix_into(msg, fade_edges(tone(note_freq("E6"), 0.2, decay=14)), 0.08, 0.5)
    fx["sfx_msg"] = msg
    scrape = noise(r("sfx_move_something2"), 0.7)
    fx["sfx_move_something2"] = [s * math.sin(math.pi * i / len(scrape)) * (0.7 + 0.3 * math.sin(TAU * 23 * i / RATE))
                                 for i, s in enumerate(lowpass(scrape, lambda i: 1500 - i * 0.06))]
    clink = silence(0.6)
    mix_into(clink, tone(2350, 0.5, decay=9, partials=((1, 1), (2.43, 0.5), (4.1, 0.3))), 0, 0.5)
    mix_into(clink, tone(2900, 0.4, decay=12, partials=((1, 1), (2.7, 0.4))), 0.05, 0.3)
    fx["sfx_ceramic"] = clink
    fx["rain"] = rain(r("rain"), 8.0)
    return {name: fade_edges(normalise(s, 0.7)) if name != "rain" else s for name, s in fx.items()}


def rain(r, seconds):
    """Steady rain: soft filtered noise with drops; loops without a seam."""
    n = int(seconds * RATE)
    hiss = lowpass(highpass(noise(r, seconds), 400), 3200)
    # Circular smoothing of the start so the filter's settling does not click at the loop.
    out = [0.35 * s for s in hiss]
    blend = int(0.2 * RATE)
    for i in range(blend):
        w = i / blend
        out[i] = out[i] * w + out[n - blend + i] * (1 - w)
    drop_r = random.Random("cutline:rain-drops")
    for _ in range(int(seconds * 9)):
        f = drop_r.uniform(1800, 4200)
        mix_into(out, tone(f, 0.05, decay=90), drop_r.uniform(0, seconds), drop_r.uniform(0.03, 0.1), wrap=True)
    return normalise(out, 0.4)


# --- music -----------------------------------------------------------------------------

def pluck(name, length=1.3):
    return _tone(note_freq(name), length, 3.0, PLUCK, 0.003, 0.0)


_SINE = [math.sin(TAU * i / RATE) for i in range(RATE)]
_pad_cache = {}


def pad_loop(chord, seconds):
    """A soft chord that loops: partials rounded to whole hertz repeat every second."""
    key = tuple(chord)
    if key not in _pad_cache:
        second = [0.0] * RATE
        for name in chord:
            f = round(note_freq(name))
            for mult, amp in ((1, 1.0), (2, 0.25), (3, 0.08)):
                fm = f * mult
                second = [s + amp * _SINE[(fm * i) % RATE] for i, s in enumerate(second)]
        _pad_cache[key] = second
    return _pad_cache[key] * int(seconds)


@functools.lru_cache(maxsize=None)
def swell(length):
    """The pad swells in and out within its bar, so bars join softly."""
    return tuple(0.55 - 0.45 * math.cos(TAU * i / length) for i in range(length))


def track(seconds, bars, beat, arp, *, pad=0.18, notes=0.3, pulse=0.0, pulse_note="A1",
          rain_level=0.0, seed="", melody=(), bell=False):
    """bars: a chord per bar (note names); arp: positions into the chord, one per beat step."""
    n = int(seconds * RATE)
    out = [0.0] * n
    bar_len = seconds / len(bars)
    steps = max(1, int(round(bar_len / beat)))
    r = random.Random("cutline:track:" + seed)
    for b, chord in enumerate(bars):
        start = b * bar_len
        p = pad_loop(chord, math.ceil(bar_len) + 1)[: int(bar_len * RATE)]
        shaped = [s * w for s, w in zip(p, swell(len(p)))]
        mix_into(out, shaped, start, pad / len(chord), wrap=True)
        for k in range(steps):
            idx = arp[k % len(arp)]
            if idx is None:
                continue
            name = chord[idx % len(chord)]
            if idx >= len(chord):
                name = name[:-1] + str(int(name[-1]) + 1)
            humanise = r.uniform(-0.012, 0.012)
            mix_into(out, pluck(name), start + k * beat + humanise, notes * r.uniform(0.75, 1.0), wrap=True)
            if pulse and k % 2 == 0:
                mix_into(out, tone(note_freq(pulse_note), 0.5, decay=7), start + k * beat, pulse, wrap=True)
    for at, name in melody:
        mix_into(out, tone(note_freq(name), 2.5, decay=1.8, partials=BELL if bell else PLUCK), at, notes * 0.9, wrap=True)
    if rain_level:
        loop = rain(random.Random("cutline:music-rain"), 4.0)
        for at in range(0, int(seconds), 4):
            mix_into(out, loop, at, rain_level, wrap=True)
    return normalise(out, 0.45)


def music():
    """The tracks by number, each a recipe rendered on demand."""
    am, f, c, g = ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["G3", "B3", "D4"]
    fmaj7, dm9, bbmaj7, csus = ["F3", "A3", "C4", "E4"], ["D3", "F3", "A3", "E4"], ["Bb2", "D3", "F3", "A3"], ["C3", "F3", "G3", "C4"]
    dm, em, e7 = ["D3", "F3", "A3"], ["E3", "G3", "B3"], ["E3", "G#3", "B3", "D4"]
    return {
        0: functools.partial(track, 16, [fmaj7, dm9, bbmaj7, csus], 0.5, [0, 2, 1, 3, None, 2, 1, None], seed="lobby", rain_level=0.25),
        1: functools.partial(track, 16, [am, f, dm, e7], 0.5, [0, None, 2, None, 1, None, 3, None], pad=0.14, notes=0.22,
                 pulse=0.12, pulse_note="A1", seed="sneak"),
        2: functools.partial(track, 12, [dm, ["Bb2", "D3", "F3"], dm, ["A2", "C#3", "E3"]], 0.75, [0, None, 2, None], pad=0.2, notes=0.2,
                 pulse=0.3, pulse_note="D2", seed="submit"),
        3: functools.partial(track, 12, [c, g, am, f], 0.5, [0, 1, 2, 3, 2, 1], pad=0.16, notes=0.28, seed="pass"),
        4: functools.partial(track, 10, [am, ["G3", "B3", "D4"], f, e7], 0.8, [2, 1, 0, None], pad=0.2, notes=0.25, seed="fail"),
        5: functools.partial(track, 12, [["A2", "Bb2", "E3"], ["A2", "C3", "Eb3"], ["A2", "Bb2", "E3"], ["G#2", "B2", "D3"]], 0.25,
                 [0, None, 2, 1, None, 2, 0, None], pad=0.24, notes=0.18, pulse=0.35, pulse_note="A1", seed="critical"),
        6: functools.partial(track, 20, [am, f, c, g, am], 0.4, [0, 1, 2, 3, 2, 1, None, None, 2, None], pad=0.15, notes=0.22,
                 seed="opening", rain_level=0.4, melody=[(1.6, "E5"), (5.6, "C5"), (9.6, "G5"), (13.6, "D5"), (17.6, "A4")]),
        7: functools.partial(track, 20, [dm9, bbmaj7, fmaj7, csus], 0.625, [0, 2, 3, None, 1, 2, None, None], pad=0.16, notes=0.24,
                 seed="piece", melody=[(2.5, "A4"), (7.5, "F4"), (12.5, "C5"), (17.5, "E4")]),
        8: functools.partial(track, 16, [fmaj7, em, dm9, csus], 0.5, [3, 4, 5, 4], pad=0.1, notes=0.18, seed="past", bell=True,
                 melody=[(1.0, "C6"), (5.0, "A5"), (9.0, "F5"), (13.0, "G5")]),
        9: functools.partial(track, 20, [c, am, f, g, c], 0.5, [0, 2, 1, 3, 2, 4, None, 3], pad=0.17, notes=0.24, seed="ending",
                 melody=[(2.0, "G5"), (6.0, "E5"), (10.0, "F5"), (14.0, "D5"), (18.0, "C5")]),
        10: functools.partial(track, 12, [["E3", "G3", "B3", "D4"], ["A3", "C4", "E4", "G4"], ["D3", "F3", "A3", "C4"], g], 0.375,
                  [0, 2, None, 3, 1, None, 2, None], pad=0.12, notes=0.24, seed="appear"),
        11: functools.partial(track, 12, [am, f, c, g], 0.3, [0, 1, 2, 1], pad=0.14, notes=0.2, pulse=0.18, pulse_note="A1", seed="taxi",
                  rain_level=0.2),
        12: functools.partial(track, 16, [g, em, c, ["D3", "F#3", "A3"]], 0.5, [0, 2, 3, None, 2, 1, None, None], pad=0.14, notes=0.24,
                  seed="side", rain_level=0.15),
    }


MUSIC = music()


def render(job):
    """One unit of work: the effects, or one music track; writes its own files."""
    out_dir, what = job
    if what == "effects":
        for name, samples in effects().items():
            write(os.path.join(out_dir, name + ".wav"), samples)
    else:
        write(os.path.join(out_dir, "music", "%d.wav" % what), MUSIC[what]())


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: synth_sounds.py OUT_DIR\n")
        return 2
    out_dir = argv[1]
    jobs = [(out_dir, "effects")] + [(out_dir, n) for n in sorted(MUSIC)]
    try:
        with concurrent.futures.ProcessPoolExecutor() as pool:
            list(pool.map(render, jobs))
    except (OSError, NotImplementedError):
        # No worker processes on this system: the same work, one job after another.
        for job in jobs:
            render(job)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
