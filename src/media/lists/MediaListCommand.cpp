/*
 * Opens a media list view if the storage permission is there, and otherwise warns and asks for it.
 * Execute does not wait for the answer; EnterView is the one way in, used by both Execute and
 * RequestCallback.
 */
#include "media/lists/MediaListCommand.h"

#include "framework/tables/TDLanguage.h"
#include "shell/android/AndroidUtils.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

constexpr const char* kStoragePermission = "SDCARD";
constexpr float kPermissionToastSeconds = 3;

}  // namespace

void MediaListCommand::Execute() {
    if (AndroidUtils::HasPermission(kStoragePermission)) {
        EnterView();
        return;
    }
    Toast::ShowIconToast(ToastType::warning, VadevFramework::TDLanguageTable::Get("PermissionToast"),
                         kPermissionToastSeconds);
    AndroidUtils::RequestPermission(kStoragePermission);
}

void MediaListCommand::EnterView() {
    // Quitting comes first, so that the view entered next is not among those quit.
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::None);
    VadevFramework::UIManager::Instance().Enter(m_ViewId, VadevFramework::EnterOptions::PushStack);
}

void MediaListCommand::RequestCallback(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    // The permission's name comes first in param and the answer second; both pointers are tested
    // before they are read.
    const bool* granted = param[1].As<bool>();
    const std::string* type = param[0].As<std::string>();
    if (granted && *granted && type && *type == kStoragePermission) EnterView();
}

}  // namespace Nimbo
