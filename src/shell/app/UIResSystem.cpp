#include "shell/app/UIResSystem.h"

#include "framework/resources/ResManager.h"

namespace Nimbo {

// The resource manager lives for the process: not owned here.
UIResSystem::UIResSystem() {
    m_Loader = std::shared_ptr<VadevFramework::IAssetBundleLoader>(&VadevFramework::ResManager::Instance(),
                                                                   [](VadevFramework::IAssetBundleLoader*) {});
}

}  // namespace Nimbo
