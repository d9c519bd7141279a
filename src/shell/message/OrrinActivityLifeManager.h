#pragma once

#include <string>

#include "framework/core/Singleton.h"

namespace Nimbo {

// Turns the Android activity's life notices into bus events: "onPause" into
// Life_OnPause, "onResume" into Life_OnResume, anything else into nothing.
// Main thread only.
class OrrinActivityLifeManager : public VadevFramework::Singleton<OrrinActivityLifeManager> {
public:
    static constexpr const char* ONPAUSE = "onPause";
    static constexpr const char* ONRESUME = "onResume";

    void OnLifeStatus(const std::string& lifeStatus);
};

}  // namespace Nimbo
