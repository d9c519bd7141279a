#include "avatar/figureview/AvatarCallingApp.h"

#include <string>

#include "shell/apps/OpenAppLogic.h"

namespace Nimbo {

bool AvatarCallingApp::Exists(IOpenSceneModel* openScene) {
    if (!openScene) return false;
    const auto found = openScene->ParamDir().find(kPackageKey);
    return found != openScene->ParamDir().end() && !found->second.empty();
}

void AvatarCallingApp::Forget(IOpenSceneModel* openScene) {
    if (Exists(openScene)) openScene->ParamDir().erase(kPackageKey);
}

void AvatarCallingApp::Open(IOpenSceneModel* openScene) {
    if (!Exists(openScene)) return;
    const std::string package = openScene->ParamDir()[kPackageKey];
    openScene->ParamDir().erase(kPackageKey);
    OpenAppLogic::OpenTMXApp(package, std::nullopt);
}

}  // namespace Nimbo
