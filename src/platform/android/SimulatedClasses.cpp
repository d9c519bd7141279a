/*
 * Holds the one table of definer functions, built on the first call and handed out by reference
 * from then on; a definer that is declared but not entered here is not reached through it.
 */
#include "platform/android/SimulatedClasses.h"

namespace Platform {

const std::vector<SimulatedClassDefiner>& SimulatedClasses() {
    static const std::vector<SimulatedClassDefiner> classes = {
        &DefineEnginePlayer,      &DefineActivity,           &DefineOrrinMessageManager,
        &DefineDeviceInfoManager, &DefineDeviceUtil,         &DefineAppUtils,
        &DefineFileManager,       &DefineVibratorController, &DefineOrrinCallBridge,
        &DefineGyoHelper,         &DefineInstallAppManager,  &DefineMediaScannerConnection,
        &DefineVideoPlugin,       &DefineScreenRecordWindow, &DefineWindow,
        &DefineStereoRender,      &DefineWebBrowser,         &DefineRecorderWrapper,
    };
    return classes;
}

}  // namespace Platform
