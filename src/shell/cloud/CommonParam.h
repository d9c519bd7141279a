#pragma once

#include <string>

namespace VadevFramework::NetworkModule {

// What every media-display request says of its asker.
struct CommonParam {
    std::string intent;
    std::string language;
};

}  // namespace VadevFramework::NetworkModule
