#pragma once

#include "home/projection/IScreenMirroringModel.h"

namespace Nimbo {

// The projection list's apps from the installed-app list: every app but
// the XR apps (appFamily 1) and those marked hidden in
// "DeteleApplication.es3". Main thread only.
class ScreenMirroringModel : public IScreenMirroringModel {
public:
    const AppList& ARAppList() override;
    const std::vector<std::shared_ptr<ARAppData>>& ARAppDataList() override;
    const std::string& DeleteSavePath() const override { return m_DeleteSavePath; }

private:
    bool Hidden(const AppModel& app) const;

    std::string m_DeleteSavePath = "DeteleApplication.es3";
    AppList m_ARAppList;
    std::vector<std::shared_ptr<ARAppData>> m_ARAppDataList;
};

}  // namespace Nimbo
