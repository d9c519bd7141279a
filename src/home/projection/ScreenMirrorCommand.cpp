/*
 * Asks for the window service's state on each run and keeps nothing between runs. In the dialog
 * case the first callback hands over to ScreenMirrorLogic::StartMirror, while the second only
 * quits the dialog and leaves the home as it was.
 */
#include "home/projection/ScreenMirrorCommand.h"

#include "framework/tables/TDLanguage.h"
#include "home/projection/ScreenMirrorLogic.h"
#include "shell/android/AndroidUtils.h"
#include "shell/dialog/Dialog.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {

void ScreenMirrorCommand::Execute() {
    if (AndroidUtils::GetWindowServiceState()) {
        auto& ui = VadevFramework::UIManager::Instance();
        ui.QuitAll(VadevFramework::QuitOptions::None);
        ui.Enter(kScreenMirroringView, VadevFramework::EnterOptions::PushStack);
        return;
    }
    using VadevFramework::TDLanguageTable;
    Dialog::Show(
        TDLanguageTable::Get("Projection Mode"), TDLanguageTable::Get("NimboCastContent"),
        TDLanguageTable::Get("StartUse"), TDLanguageTable::Get("Cancel"), true, true, false, true,
        [] { ScreenMirrorLogic::StartMirror(); }, [] { Dialog::Quit(); });
}

}  // namespace Nimbo
