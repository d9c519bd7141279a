#!/usr/bin/env python3
"""Writes the interface sounds of the audio bundle (assets/bundles/audio/).

Each sound is a short tone: 8 kHz, mono, 8-bit PCM WAV, with a quick fade in
and out, so the files stay a few kilobytes. The output is the same on every
run; run this again after changing the table and commit the WAV files.

    tools/sounds/make_sounds.py [output folder]
"""
import math
import pathlib
import sys
import wave

RATE = 8000
FADE_SECONDS = 0.01

# name: (seconds, start frequency, end frequency); the pitch glides between them.
SOUNDS = {
    "BtnHover": (0.06, 1200, 1200),
    "BtnClick": (0.08, 900, 700),
    "LongPress": (0.25, 600, 600),
    "Download": (0.40, 660, 990),
    "Screenshot": (0.30, 1500, 1100),
    "ScreenRecord": (0.35, 440, 880),
    "Diamond1": (0.20, 1047, 1047),
    "Diamond2": (0.20, 1319, 1319),
    "Diamond3": (0.20, 1568, 1568),
}


def samples(seconds, start, end):
    frames = round(seconds * RATE)
    fade = round(FADE_SECONDS * RATE)
    phase = 0.0
    for i in range(frames):
        frequency = start + (end - start) * i / frames
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1.0, i / fade, (frames - 1 - i) / fade)
        yield round(128 + 100 * envelope * math.sin(phase))


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2] / "assets/bundles/audio"
    out.mkdir(parents=True, exist_ok=True)
    for name, shape in SOUNDS.items():
        with wave.open(str(out / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(1)
            file.setframerate(RATE)
            file.writeframes(bytes(samples(*shape)))


if __name__ == "__main__":
    main()
