#pragma once

#include <memory>
#include <vector>

#include "platform/android/AndroidSideCore.h"
#include "platform/java/JavaClassDef.h"

namespace Platform {

// The Java classes of the simulated Android side. Each Define… function
// describes one class over the shared core; AndroidSide defines every class
// of SimulatedClasses() when it starts. A new class is one more file with
// its Define… function, declared here and listed in SimulatedClasses().
using SimulatedClassDefiner = JavaClassDef (*)(const std::shared_ptr<AndroidSideCore>& core);

const std::vector<SimulatedClassDefiner>& SimulatedClasses();

JavaClassDef DefineEnginePlayer(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineActivity(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineOrrinMessageManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineDeviceInfoManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineDeviceUtil(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineAppUtils(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineFileManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineVibratorController(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineOrrinCallBridge(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineGyoHelper(const std::shared_ptr<AndroidSideCore>& core);

}  // namespace Platform
