#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the guided-tour events on the event bus. The first member marks the
// start of the range and is never sent; the others follow it at consecutive
// values.
NIMBO_ENUM(GuideEventID, int, GuideEventIDMin = 3000000, FirstTrigger, PlayVideo, FinishVideoStep, GetVoiceMsg,
           StopVideo, FinishGuide)

}  // namespace VadevFramework
