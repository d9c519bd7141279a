/*
 * Asks the Android side for the model and keeps the first answer that is not empty.
 */
#include "shell/device/DeviceModelInfo.h"

#include "shell/android/AndroidUtils.h"

namespace Nimbo {

std::string DeviceModelInfo::DeviceModel() {
    if (m_DeviceModel.empty()) m_DeviceModel = AndroidUtils::GetSystemModel().value_or(std::string());
    return m_DeviceModel;
}

}  // namespace Nimbo
