/*
 * Reset restores run state and version but keeps folders, platform and language.
 */
#include "engine/core/Application.h"

namespace Engine {

void Application::Reset() {
    s_TargetFrameRate = -1;
    s_IsFocused = true;
    s_IsPaused = false;
    s_QuitRequested = false;
    s_Version = "1.0.0";
}

}  // namespace Engine
