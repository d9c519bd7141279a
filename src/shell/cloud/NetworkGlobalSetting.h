#pragma once

namespace VadevFramework::NetworkModule {

// Switches of the cloud client. LogEnable: every reply is logged with its
// address and text. Main thread only.
struct NetworkGlobalSetting {
    static inline bool LogEnable = true;
};

}  // namespace VadevFramework::NetworkModule
