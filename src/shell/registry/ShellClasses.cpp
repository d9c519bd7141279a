/*
 * Ties class names to typed registration functions. Each line of Provide stores, under a string, a
 * small function that can register one class for one interface, either shared or not. No screen or
 * model is created here and the container is not touched: RegistryTable::RegistSection later finds
 * the function by the name in its table entry and hands it the entry's key and lifetime. The names
 * are plain strings that the compiler cannot compare with the table, so a misspelt one still
 * compiles and leaves its entry unregistered.
 */
#include "shell/registry/ShellClasses.h"

#include "shell/android/MobileKeyboardHandler.h"
#include "shell/device/AndroidMobVolumeInfo.h"
#include "shell/device/AndroidPowerInfo.h"
#include "shell/device/DeviceModelInfo.h"
#include "shell/device/GlassBrightnessInfo.h"
#include "shell/device/GlobalVolumeNotifyPresenter.h"
#include "shell/device/GlobalVolumeNotifyView.h"
#include "shell/device/MockBrightnessInfo.h"
#include "shell/device/MockDeviceModelInfo.h"
#include "shell/device/MockPowerInfo.h"
#include "shell/device/MockVolumeInfo.h"
#include "shell/dialog/DialogModel.h"
#include "shell/dialog/DialogPresenter.h"
#include "shell/dialog/DialogView.h"
#include "shell/entry/IEntry.h"
#include "shell/entry/LauncherEntry.h"
#include "shell/entry/MockEntry.h"
#include "shell/favourites/BrowserFavModel.h"
#include "shell/message/OpenSceneModel.h"
#include "shell/registry/RegistryTable.h"
#include "shell/tips/MaskPresenter.h"
#include "shell/tips/MaskView.h"
#include "shell/tips/PromptInfoPresenter.h"
#include "shell/tips/PromptInfoView.h"
#include "shell/toast/IconToastPresenter.h"
#include "shell/toast/IconToastView.h"
#include "shell/toast/ToastModel.h"
#include "shell/toast/ToastPresenter.h"
#include "shell/toast/ToastView.h"
#include "shell/util/RefreshModel.h"
#include "ui/keyboard/PyloKeyboardHandler.h"

namespace Nimbo {

// The order of the lines is free, since each writes its own key in a map and registration follows
// the table's order. A second run overwrites each provider with an equal one.
void ShellClasses::Provide() {
    using VadevFramework::IView;
    // Views are provided as IView, not under their own type: the first template argument is the
    // type that gets recorded, and it must match the interface of the table entry.
    RegistryTable::Provide<IView, ToastView>("ToastView");
    RegistryTable::Provide<IToastPresenter, ToastPresenter>("ToastPresenter");
    RegistryTable::Provide<IView, IconToastView>("IconToastView");
    RegistryTable::Provide<IIconToastPresenter, IconToastPresenter>("IconToastPresenter");
    RegistryTable::Provide<IToastModel, ToastModel>("ToastModel");
    RegistryTable::Provide<IOpenSceneModel, OpenSceneModel>("OpenSceneModel");
    RegistryTable::Provide<IRefreshModel, RefreshModel>("RefreshModel");
    // Two classes may serve one interface because the map is keyed by class name. Providing both
    // chooses neither; the table's entries decide.
    RegistryTable::Provide<IEntry, LauncherEntry>("LauncherEntry");
    RegistryTable::Provide<IEntry, MockEntry>("MockEntry");
    RegistryTable::Provide<VadevFramework::IKeyboardHandler, MobileKeyboardHandler>("MobileKeyboardHandler");
    // The key leaves out the namespace, although the class lives in another one than its
    // neighbours.
    RegistryTable::Provide<VadevFramework::IKeyboardHandler, VadevFramework::PyloKeyboardHandler>(
        "PyloKeyboardHandler");
    RegistryTable::Provide<IView, MaskView>("MaskView");
    RegistryTable::Provide<IMaskPresenter, MaskPresenter>("MaskPresenter");
    RegistryTable::Provide<IView, PromptInfoView>("PromptInfoView");
    RegistryTable::Provide<IPromptInfoPresenter, PromptInfoPresenter>("PromptInfoPresenter");
    RegistryTable::Provide<IView, DialogView>("DialogView");
    RegistryTable::Provide<IDialogPresenter, DialogPresenter>("DialogPresenter");
    RegistryTable::Provide<IDialogModel, DialogModel>("DialogModel");
    RegistryTable::Provide<IView, GlobalVolumeNotifyView>("GlobalVolumeNotifyView");
    RegistryTable::Provide<IGlobalVolumeNotifyPresenter, GlobalVolumeNotifyPresenter>("GlobalVolumeNotifyPresenter");
    RegistryTable::Provide<IBrightnessInfo, GlassBrightnessInfo>("GlassBrightnessInfo");
    RegistryTable::Provide<IVolumeInfo, AndroidMobVolumeInfo>("AndroidMobVolumeInfo");
    RegistryTable::Provide<IDeviceModelInfo, DeviceModelInfo>("DeviceModelInfo");
    RegistryTable::Provide<IPowerInfo, AndroidPowerInfo>("AndroidPowerInfo");
    // These have the same interfaces as the four device classes above, and replace nothing, as
    // their names differ.
    RegistryTable::Provide<IBrightnessInfo, MockBrightnessInfo>("MockBrightnessInfo");
    RegistryTable::Provide<IVolumeInfo, MockVolumeInfo>("MockVolumeInfo");
    RegistryTable::Provide<IDeviceModelInfo, MockDeviceModelInfo>("MockDeviceModelInfo");
    RegistryTable::Provide<IPowerInfo, MockPowerInfo>("MockPowerInfo");
    RegistryTable::Provide<IBrowserFavModel, BrowserFavModel>("BrowserFavModel");
}

}  // namespace Nimbo
