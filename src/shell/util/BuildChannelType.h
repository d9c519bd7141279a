#pragma once

namespace Nimbo {

// The build channels the Android side answers for the app's build.
struct BuildChannelType {
    static constexpr const char* Common = "common";
    static constexpr const char* Huawei = "huawei";
    static constexpr const char* Google = "google";
    static constexpr const char* Samsung = "samsung";
    static constexpr const char* Oppo = "oppo";
    static constexpr const char* Xiaomi = "xiaomi";
};

}  // namespace Nimbo
