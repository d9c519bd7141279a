/*
 * Takes one of two roads at start-up, the guided tour or the home handling with an optional start
 * scene, and starts the preloading after either of them.
 */
#include "shell/entry/LauncherEntry.h"

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/files/AppConfig.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/PreLoadLogic.h"
#include "shell/message/MessageEnumRule.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/services/IGuideModule.h"

namespace Nimbo {

bool LauncherEntry::StartGuideIfDue() {
    if (!VadevFramework::AppConfig::Instance().IsGuideActive()) return false;
    // The container is asked only when the tour is switched on, so a switched-off tour costs no
    // lookup.
    std::shared_ptr<IGuideModule> guide = VadevFramework::Container::Resolve<IGuideModule>();
    if (!guide || guide->IsFinishGuide()) return false;
    guide->ClearGuide();
    guide->StartGuide();
    return true;
}

void LauncherEntry::Entry() {
    if (!StartGuideIfDue()) {
        ShowHomeViewLogic::RegisterSettingOnceRead();
        const Platform::JavaString scene = AndroidUtils::GetSceneJson();
        // A null text and an empty one both count as no scene; the null test must come first,
        // since the second test dereferences it.
        if (!scene || scene->empty()) {
            ShowHomeViewLogic::ShowHome();
        } else if (!MessageEnumRule::TryMatch(*scene)) {
            Engine::Debug::LogError("LauncherEntry.Entry: the start scene dispatched nothing; showing the home");
            ShowHomeViewLogic::ShowHome();
        }
    }
    PreLoadLogic::PreLoad();
}

}  // namespace Nimbo
