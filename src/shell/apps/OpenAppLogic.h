#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/Sprite.h"
#include "platform/java/JavaValue.h"
#include "shell/services/IRunningAppListModel.h"

namespace Nimbo {

// The one rule by which an installed app is opened. An XR app (appFamily 1
// in the installed list) is handed to the Android side after the pause event
// (ON_APPLICATION_PAUSE with true); a 2D app gets the launch-icon view (6)
// and the OnOpenApp view event, whose listener calls RunApp when its
// animation ends. At most three 2D windows run, counted on the home's
// running-app model (IRunningAppListModel, resolved on first use); a fourth
// app, and a second window of one app, are refused without a notice. A
// package that is not installed opens nothing.
//
// OnOpenApp carries [package name, icon sprite, start position, start size,
// corner radius, width to height]: the sprite as a boxed Engine::Sprite, the
// position and size as a boxed glm::vec3 and glm::vec2, the last two floats.
//
// Main thread only.
class OpenAppLogic {
public:
    static constexpr int kTempIconView = 6;
    static constexpr int kMaxWindows = 3;

    OpenAppLogic() = delete;

    // Null, after the container's "Unregistered" line, when the home has registered none.
    static std::shared_ptr<IRunningAppListModel> AppListModel();

    static void OpenApp(const std::string& pkgName, std::shared_ptr<Engine::Sprite> icon, glm::vec3 oriPos,
                        glm::vec2 size, float radiusbuce, float widthDevideHeight);
    // No install check: callers make it.
    static void OpenTMXApp(const std::string& pkgName, const Platform::JavaString& businessId);
    static void RunApp(const std::string& pkgName);
    static bool Contain(const std::string& pkgName);
    // False for an XR app, true otherwise (also for a package that is not listed).
    static bool CheckFamily(const std::string& pkgName);
    // Sends CloseApp for each running window (the package names are taken
    // first, so windows that close at once are all reached) and forgets the
    // model.
    static void CloseAll();

private:
    static inline std::shared_ptr<IRunningAppListModel> m_AppListModel;
};

}  // namespace Nimbo
