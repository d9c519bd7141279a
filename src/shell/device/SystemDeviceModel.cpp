/*
 * Resolves the back-end at the first read and keeps it; while none is found, each further read
 * tries the container again.
 */
#include "shell/device/SystemDeviceModel.h"

#include "engine/core/Debug.h"
#include "framework/core/Container.h"

namespace Nimbo {

std::string SystemDeviceModel::Value() {
    if (!m_DeviceModelInfo) m_DeviceModelInfo = VadevFramework::Container::Resolve<IDeviceModelInfo>();
    std::string model = m_DeviceModelInfo ? m_DeviceModelInfo->DeviceModel() : std::string();
    Engine::Debug::LogError(model);
    return model;
}

}  // namespace Nimbo
