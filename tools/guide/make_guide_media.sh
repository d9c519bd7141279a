#!/usr/bin/env bash
# Writes the guided tour's sample media: the tour's video with one spoken
# track per language (English first, then Chinese) and its SubRip subtitles
# under assets/Guide/, and the narration clips of the tour's steps in the
# audio bundle (assets/bundles/audio/, Ogg Vorbis). Speech comes from
# espeak-ng, everything else from ffmpeg; neither is needed to build, so
# run this again after changing a text below and commit the files.
#
#     tools/guide/make_guide_media.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
guide=$root/assets/Guide
audio=$root/assets/bundles/audio
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$guide"

# speak VOICE TEXT OUT.wav
speak() { espeak-ng -v "$1" -s 150 -w "$3" "$2"; }

# The narration clips: name, English text, Chinese text.
clips=(
  "GuideClick|Point at each star and tap to pick it.|指向每颗星星，轻点选中它。"
  "GuideTwoFinger|Swipe up with two fingers.|用两根手指向上滑动。"
  "GuideThreeFinger|Swipe sideways with three fingers to go back.|用三根手指左右滑动可以返回。"
  "GuideClickBtn|Tap the touch pad to press the button.|轻点触控板按下按钮。"
  "GuideFinish|You are all set. Enjoy Nimbo.|准备就绪，尽情享用吧。"
)
for clip in "${clips[@]}"; do
  IFS='|' read -r name english chinese <<<"$clip"
  speak en-gb "$english" "$work/$name.en.wav"
  speak cmn "$chinese" "$work/$name.zh.wav"
  for language in en zh; do
    ffmpeg -loglevel error -y -i "$work/$name.$language.wav" -ac 1 -ar 16000 -c:a libvorbis -q:a 0 \
      -map_metadata -1 -fflags +bitexact "$audio/${name}_$language.ogg"
  done
done

# The video: a title over a slow colour field, as long as its longer track.
speak en-gb "Welcome to Nimbo. This short tour shows you how to point, tap and swipe." "$work/video.en.wav"
speak cmn "欢迎使用Nimbo。这个简短的导览教你如何指向、轻点和滑动。" "$work/video.zh.wav"
seconds=7
ffmpeg -loglevel error -y \
  -f lavfi -i "color=c=0x1d3557:s=320x180:r=12:d=$seconds" \
  -i "$work/video.en.wav" -i "$work/video.zh.wav" \
  -filter_complex "[0:v]drawtext=fontfile=$font:text='Nimbo':fontcolor=white:fontsize=40:x=(w-tw)/2:y=50,drawbox=x='20+t*38':y=120:w=24:h=24:color=0xf1c40f:t=fill[v];[1:a]apad=whole_dur=$seconds[a1];[2:a]apad=whole_dur=$seconds[a2]" \
  -map "[v]" -map "[a1]" -map "[a2]" -t $seconds \
  -c:v libx264 -preset veryslow -crf 36 -pix_fmt yuv420p -c:a aac -b:a 16k -ac 1 -ar 16000 \
  -metadata:s:a:0 language=eng -metadata:s:a:1 language=chi -map_metadata -1 -fflags +bitexact \
  "$guide/GuideTour.mp4"

cat >"$guide/GuideTour_en.srt" <<'SRT'
1
00:00:00,000 --> 00:00:02,800
Welcome to Nimbo.

2
00:00:02,800 --> 00:00:07,000
This short tour shows you how to point, tap and swipe.
SRT
cat >"$guide/GuideTour_zh.srt" <<'SRT'
1
00:00:00,000 --> 00:00:02,800
欢迎使用Nimbo。

2
00:00:02,800 --> 00:00:07,000
这个简短的导览教你如何指向、轻点和滑动。
SRT
