/*
 * Fills the app list from the built-in resource when the controller holds none, starts the
 * preloading, then begins the tour or shows the home.
 */
#include "shell/entry/MockEntry.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Resources.h"
#include "shell/apps/AppModelJson.h"
#include "shell/apps/InstallAppController.h"
#include "shell/apps/PreLoadLogic.h"
#include "shell/entry/LauncherEntry.h"
#include "shell/navigation/ShowHomeViewLogic.h"

namespace Nimbo {

void MockEntry::Entry() {
    InstallAppController& controller = InstallAppController::Instance();
    const AppList* apps = controller.AppModelList();
    if (!apps || apps->empty()) {
        if (auto resource = Engine::Resources::Load<Engine::TextAsset>(kAppListResource))
            if (auto list = AppModelJson::ParseList(resource->text(), "MockEntry.Entry"))
                controller.SetAppModelList(std::move(*list));
    }
    // Stands before the tour check because that check can return early, and the preloading has to
    // run on both roads.
    PreLoadLogic::PreLoad();
    if (LauncherEntry::StartGuideIfDue()) return;
    ShowHomeViewLogic::RegisterSettingOnceRead();
    ShowHomeViewLogic::ShowHome();
}

}  // namespace Nimbo
