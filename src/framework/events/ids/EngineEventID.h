#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the framework events on the event bus. The first member marks the
// start of the range and is never sent; the others follow it at consecutive
// values.
NIMBO_ENUM(EngineEventID, int, EngineEventIDMin = 1000000, OnDateUpdate, ON_UPDATE, ON_FIXEDUPDATE, ON_LATEUPDATE,
           ON_APPLICATION_PAUSE, ON_APPLICATION_FOCUS, ON_APPLICATION_QUIT, OnFinishOpenPanelCommand, OnLanguageChange,
           BackKeyDown)

}  // namespace VadevFramework
