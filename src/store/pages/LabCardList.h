#pragma once

#include <map>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"
#include "store/pages/LaboratoryCardItemRender.h"

namespace Nimbo {

// The scrolled list of app cards that the Rar Uvo and My Apps pages share:
// cards come from the "LaboratoryCard" pool of
// "AssetBundle/storelaboratoryview.assetbundle", are placed last under the
// content and noted by package name in CardDic; clearing destroys them.
// The bottom arrow shows while content below the 955-high window is
// hidden. Main thread only.
class LabCardList {
public:
    static constexpr const char* kABPath = "AssetBundle/storelaboratoryview.assetbundle";
    static constexpr const char* kPoolName = "LaboratoryCard";
    static constexpr float kWindowHeight = 955;

    // Finds the list's parts under `root` and adds the card pool (kept when there).
    void Create(Engine::Transform* root);
    Engine::RectTransform* Content() const { return m_Content.Get(); }
    Engine::CanvasGroup* Bottom() const { return m_Bottom.Get(); }
    std::map<std::string, Engine::Ref<LaboratoryCardItemRender>>& CardDic() { return m_CardDic; }
    // A new card named `name`, last in the list; null without a pool.
    LaboratoryCardItemRender* CreateCard(const std::string& name);
    void ClearCardList();
    void CalculateHight();
    void ShowBottom(bool isShow);

private:
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<Engine::CanvasGroup> m_Bottom;
    std::map<std::string, Engine::Ref<LaboratoryCardItemRender>> m_CardDic;
};

}  // namespace Nimbo
