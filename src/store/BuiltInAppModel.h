#pragma once

#include <string>
#include <vector>

#include "shell/apps/IBuiltInAppModel.h"

namespace Nimbo {

// The one app library model of the process (registered shared under
// IBuiltInAppModel). The voice list comes from the resource text
// "VoiceApplist" (a JSON list of app records); a missing or unreadable text
// is logged and reads as an empty list, which is read again on the next
// request. Main thread only.
class BuiltInAppModel : public IBuiltInAppModel {
public:
    static constexpr const char* kVoiceAppListResource = "VoiceApplist";

    bool AppListShow() const override { return m_AppListShow; }
    void SetAppListShow(bool value) override { m_AppListShow = value; }
    const AppList& VoiceAppList() override;
    std::vector<std::string>& Installed() override { return m_Installed; }

private:
    AppList m_VoiceAppList;
    std::vector<std::string> m_Installed;
    bool m_AppListShow = false;
};

}  // namespace Nimbo
