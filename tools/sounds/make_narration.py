#!/usr/bin/env python3
"""Writes the picture-clarity narration's clips into the audio bundle.

For each language table (assets/config/language.txt in English,
language_zh.txt in Mandarin) and each of the narration's 17 steps, the
clip that the step's key names ("DefinitionAudio1" to "DefinitionAudio6",
"DefinitionNextAudio1" to "DefinitionNextAudio11") is its subtitle
("DefinitionSubtitle1" to "DefinitionSubtitle17") spoken by espeak-ng and
encoded by sox as mono Ogg Vorbis at 11025 Hz and the lowest quality, so a
clip stays some kilobytes. Needs espeak-ng and sox (not on CI): run this
again after changing the texts and commit the OGG files.

    tools/sounds/make_narration.py [repository folder]
"""
import pathlib
import subprocess
import sys
import tempfile

STEPS = 17
STEPS_BEFORE_PAUSE = 6
# table file, espeak-ng voice
TABLES = [("language.txt", "en"), ("language_zh.txt", "cmn")]


def audio_key(n):
    return "DefinitionAudio%d" % n if n <= STEPS_BEFORE_PAUSE else "DefinitionNextAudio%d" % (n - STEPS_BEFORE_PAUSE)


def read_table(path):
    texts = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        key, _, text = line.partition("\t")
        texts[key] = text
    return texts


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    bundle = root / "assets" / "bundles" / "audio"
    for table, voice in TABLES:
        texts = read_table(root / "assets" / "config" / table)
        for n in range(1, STEPS + 1):
            clip = bundle / (texts[audio_key(n)] + ".ogg")
            with tempfile.TemporaryDirectory() as scratch:
                spoken = pathlib.Path(scratch) / "spoken.wav"
                subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-w", str(spoken),
                                texts["DefinitionSubtitle%d" % n]], check=True)
                subprocess.run(["sox", str(spoken), "-r", "11025", "-c", "1", "-C", "-1", str(clip)], check=True)
            print(clip)


if __name__ == "__main__":
    main()
