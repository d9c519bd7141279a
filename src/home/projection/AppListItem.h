#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "home/projection/IScreenMirroringModel.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// One slot of a projection page: its object, the icon ("ItemIcon", which
// takes the tap) and the name ("name").
struct AppItem {
    Engine::Ref<Engine::RectTransform> mRootObj;
    Engine::Ref<Engine::Image> mIcon;
    Engine::Ref<Engine::Text> mName;
    Engine::Ref<VadevFramework::UIOnHoverTap> mButton;
};

// A projection page: one slot per child of its object, filled with up to
// as many records as it has slots; the rest are hidden. A slot's tap hands
// its record to OpenApp. The component is added to a page object the first
// time the list uses it. Main thread only.
class AppListItem : public Engine::MonoBehaviour {
public:
    using OpenAction = std::function<void(const std::shared_ptr<ARAppData>& record)>;

    void Init();
    void Refresh(int pageIndex, const std::vector<std::shared_ptr<ARAppData>>& records);

    const std::vector<AppItem>& Slots() const { return mElemItemList; }
    const std::vector<std::shared_ptr<ARAppData>>& Records() const { return appDatas; }

    OpenAction OpenApp;

private:
    std::vector<AppItem> mElemItemList;
    std::vector<std::shared_ptr<ARAppData>> appDatas;
};

}  // namespace Nimbo
