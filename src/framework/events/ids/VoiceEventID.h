#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the voice-assistant events on the event bus. The first member marks
// the start of the range and is never sent; the others follow it at
// consecutive values.
NIMBO_ENUM(VoiceEventID, int, VoiceEventIDMin = 7000000, ShowDesktop, Disable, OnceFinish, VoiceAwake, VoiceStart,
           VoiceEnd, Asr, VoiceError, TTSStart, TTSEnd, AudioInfo, AudioPlay, AudioPause, AudioResume, AudioStop)

}  // namespace VadevFramework
