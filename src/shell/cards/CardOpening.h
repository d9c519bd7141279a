#pragma once

#include <string>

#include "shell/cloud/MediaDisplayData.h"

namespace Nimbo {

// Opens a media card by its source: 0 opens its page in the browser's
// cinema window (the "WebBrowser" command), 1 opens its deep link in the
// partner VR app when that app is installed, else shows `notInstalledToast`
// for 5 s; any other source does nothing. A deep link comes from the cloud,
// so it is logged (made safe for the log) before it is handed on. Main
// thread only.
class CardOpening {
public:
    CardOpening() = delete;

    static constexpr const char* kPartnerPackage = "cn.migu.mgpvrlauncher";

    static void Open(const VadevFramework::NetworkModule::MediaDisplayData::CardContents& card,
                     const std::string& notInstalledToast);
};

}  // namespace Nimbo
