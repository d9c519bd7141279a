#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the app events on the event bus: OpenApp is sent when an app is opened.
NIMBO_ENUM(AppEventID, int, OpenApp = 8000000)

}  // namespace VadevFramework
