#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/projection/IScreenMirroringView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The projection list (view 21), from the template "ScreenMirroringView" of
// "AssetBundle/screenmirroringview.assetbundle", whose bundle also holds the
// page template "ItemListPrefab" (21 slots) and the dot "dot" (its first
// child marks the current page). Main thread only.
class ScreenMirroringView : public VadevFramework::ViewBase<IScreenMirroringPresenter>, public IScreenMirroringView {
public:
    static constexpr const char* m_dotName = "dot";
    static constexpr const char* kPageName = "ItemListPrefab";

    static const std::vector<std::string>& TemplatePaths();

    AppPageList& PageList() override { return m_PageList; }
    Engine::RectTransform* Content() const override { return m_content.Get(); }
    Engine::RectTransform* AppListTransform() const override { return m_appListTransform.Get(); }
    Engine::RectTransform* JurisdictionBG() const override { return m_JurisdictionBG.Get(); }
    void InitDot(int num) override;
    void SetDotIndex(int num) override;

    const std::vector<Engine::Ref<Engine::GameObject>>& Dots() const { return dots; }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::RectTransform> m_JurisdictionBG;
    Engine::Ref<Engine::RectTransform> m_dotsRoot;
    Engine::Ref<Engine::RectTransform> m_appListTransform;
    Engine::Ref<Engine::RectTransform> m_content;
    AppPageList m_PageList;
    std::shared_ptr<Engine::Prefab> m_DotTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> dots;
};

}  // namespace Nimbo
