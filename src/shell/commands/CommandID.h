#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// The ids of the feature commands; the names are the scene names the Android
// side asks for. FantasySpace has no command.
NIMBO_ENUM(CommandID, int, ARStore = 0, Cinema, BrowserNav, RestartGuide, FantasySpace, BuiltInApp, FileManager,
           PhotoList, Setting, ScreenMirror, WebBrowser, Definition, Interpupillary, VideoList, Avatar)

}  // namespace Nimbo
