#!/usr/bin/env bash
# Makes the simulated phone's microphone clip, assets/android/lipsync/speech.pcm:
# a short spoken sentence as raw 16-bit signed little-endian mono PCM at
# 16 kHz, the recorder's format (src/platform/android/AvatarRecorder.h).
# Needs espeak-ng and sox (not on CI: the clip is committed).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/android/lipsync/speech.pcm"
wav=$(mktemp --suffix=.wav)
trap 'rm -f "$wav"' EXIT
espeak-ng -v en -s 150 -w "$wav" "Hello, this is my avatar. Look, it speaks."
mkdir -p "$(dirname "$out")"
sox "$wav" -r 16000 -c 1 -b 16 -e signed-integer -L -t raw "$out" gain -n -3
echo "make_speech: $(stat -c %s "$out") bytes in $out"
