/*
 * Hands the installed-app list to the texture loader for icon preloading, and does nothing while
 * there is no list.
 */
#include "shell/apps/PreLoadLogic.h"

#include "framework/textures/TextureLoader.h"
#include "shell/apps/InstallAppController.h"

namespace Nimbo {

void PreLoadLogic::PreLoadTexture() {
    const AppList* list = InstallAppController::Instance().AppModelList();
    if (!list) return;
    // A null entry yields an empty URI instead of being dereferenced.
    VadevFramework::TextureLoader::Preload<std::shared_ptr<AppModel>>(
        *list, [](const std::shared_ptr<AppModel>& model) { return model ? model->iconUri : std::string(); },
        VadevFramework::CacheLevel::Cache_0);
}

}  // namespace Nimbo
