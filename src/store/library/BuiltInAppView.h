#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/base/Value.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "store/library/IBuiltInAppView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The app library (view 25), from the template "BuiltInAppView" of
// "AssetBundle/builtinappview.assetbundle": the panel "PnlMain", its
// background tap "PnlMain/BgBtn" (home), the grid's content
// "PnlMain/ListContainer/Viewport/Content" (AppNodeList, made from the
// bundle's tile templates when the view is created) and the dot bar
// "PnlMain/IndexBar". On ViewEventID::AddIndexDot (from creation to
// destruction) the dots follow the page count: one "dot" of the bundle per
// page, whose tap shows it as current and turns to its page; the bar shows
// only with more than one dot. Showing fades the panel in while it shrinks
// from 1.5 to its size; hiding the other way round. Main thread only.
class BuiltInAppView : public VadevFramework::AnimViewBase<IBuiltInAppPresenter>, public IBuiltInAppView {
public:
    static constexpr const char* kABPath = "AssetBundle/builtinappview.assetbundle";
    static constexpr const char* kDotName = "dot";

    static const std::vector<std::string>& TemplatePaths();

    AppNodeList* GetAppNodeList() const override { return m_AppNodeList.Get(); }
    Engine::RectTransform* Content() const override { return m_Content.Get(); }
    void SetDotIndex(int k) override;
    void PromptUpdate(const VadevFramework::NetworkModule::AppInfoData& record) override;

    void RefreshDot(int key, const Engine::ObjectArray& param);
    int DotCount() const { return static_cast<int>(m_Dots.size()); }
    bool DotBarShown() const;
    // The alpha of dot k's picture; -1 for no such dot.
    float DotAlpha(int k) const;
    void TapDot(int k);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow(VadevFramework::Action callback) override;
    void OnHide(VadevFramework::Action callback) override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    void MakeGrid();
    void AddDot();
    void SetCollider(bool on);

    Engine::Ref<Engine::RectTransform> m_Panel;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BgBtn;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<AppNodeList> m_AppNodeList;
    Engine::Ref<Engine::GameObject> m_IndexBar;
    std::shared_ptr<Engine::Prefab> m_Dot;
    std::vector<Engine::Ref<Engine::GameObject>> m_Dots;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
