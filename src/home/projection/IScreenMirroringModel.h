#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "shell/apps/AppModel.h"

namespace Nimbo {

// One app of the projection list and the slot that shows it now.
struct ARAppData {
    std::shared_ptr<AppModel> appModel;
    Engine::Ref<Engine::RectTransform> itemRender;  // set when a page is filled
};

// The apps the projection list shows: the phone's installed 2D apps that
// are not hidden, in the installed list's order; nothing while the window
// service is unavailable or before the installed list has come. Both lists
// are built on first use and kept while they are not empty. Main thread only.
class IScreenMirroringModel {
public:
    virtual ~IScreenMirroringModel() = default;

    virtual const AppList& ARAppList() = 0;
    virtual const std::vector<std::shared_ptr<ARAppData>>& ARAppDataList() = 0;
    // The save file of the hidden marks ("<appName>APP" = true hides an app).
    virtual const std::string& DeleteSavePath() const = 0;
};

}  // namespace Nimbo
