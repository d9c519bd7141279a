#include "shell/registry/ShellClasses.h"

#include "shell/android/MobileKeyboardHandler.h"
#include "shell/message/OpenSceneModel.h"
#include "shell/registry/RegistryTable.h"
#include "shell/toast/IconToastPresenter.h"
#include "shell/toast/IconToastView.h"
#include "shell/toast/ToastModel.h"
#include "shell/toast/ToastPresenter.h"
#include "shell/toast/ToastView.h"
#include "shell/util/RefreshModel.h"
#include "ui/keyboard/PyloKeyboardHandler.h"

namespace Nimbo {

void ShellClasses::Provide() {
    using VadevFramework::IView;
    RegistryTable::Provide<IView, ToastView>("ToastView");
    RegistryTable::Provide<IToastPresenter, ToastPresenter>("ToastPresenter");
    RegistryTable::Provide<IView, IconToastView>("IconToastView");
    RegistryTable::Provide<IIconToastPresenter, IconToastPresenter>("IconToastPresenter");
    RegistryTable::Provide<IToastModel, ToastModel>("ToastModel");
    RegistryTable::Provide<IOpenSceneModel, OpenSceneModel>("OpenSceneModel");
    RegistryTable::Provide<IRefreshModel, RefreshModel>("RefreshModel");
    RegistryTable::Provide<VadevFramework::IKeyboardHandler, MobileKeyboardHandler>("MobileKeyboardHandler");
    RegistryTable::Provide<VadevFramework::IKeyboardHandler, VadevFramework::PyloKeyboardHandler>(
        "PyloKeyboardHandler");
}

}  // namespace Nimbo
