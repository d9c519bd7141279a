#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/pools/GameObjectPool.h"
#include "home/windows/IAppWindowsView.h"
#include "home/windows/WindowNode.h"
#include "home/windows/WindowRow.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The app windows screen (view 4), from the template "AppWindowsView" of
// "AssetBundle/appwindowsview.assetbundle": up to three windows of running
// phone apps in "PnlMain/WindowsRoot" (its canvas group dims them all, its
// WindowRow lines them up), copies of "PnlMain/WindowsRoot/TempWindow"
// from a pool of three. A new window flies from where its launch icon
// ended to the view's root (0.3 s, out-sine: alpha 0 to 1, scale 0.15 to
// 1), then joins the row. The bundle's "Finger_Icon_Small" and
// "Finger_Icon_Big" fill the finger-marker pools, removed again with the
// view. Main thread only.
class AppWindowsView : public VadevFramework::ViewBase<IAppWindowsPresenter>, public IAppWindowsView {
public:
    static constexpr const char* kTempWindowPool = "TempWindow";

    // Every child path the view looks up under its root.
    static const std::vector<std::string>& TemplatePaths();

    WindowNode* SetNodeTweener(glm::vec3 oriPos) override;
    void RecycleWindow(WindowNode* node) override;
    void SetAlpha(float value) override;
    void Reset() override;

    const std::vector<WindowNode*>& NodeList() const { return m_NodeList; }
    WindowNode* CurrentNode() const { return m_CurrentNode; }
    float Alpha() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void WireWindow(WindowNode* node);
    void StartFlight(WindowNode* node, glm::vec3 oriPos);
    bool Holds(const WindowNode* node) const;

    Engine::Ref<Engine::GameObject> m_TempWindow;
    Engine::Ref<Engine::CanvasGroup> m_WindowRoot;
    std::unique_ptr<VadevFramework::GameObjectPool> m_Pool;
    std::string m_FingerItemName = WindowNode::kFingerItemName;
    std::string m_FingerEffectName = WindowNode::kFingerEffectName;
    std::string m_ABPath = "AssetBundle/appwindowsview.assetbundle";
    Engine::Ref<WindowRow> m_HorLayout;
    std::vector<WindowNode*> m_NodeList;
    std::vector<std::shared_ptr<Engine::Tween>> m_AnimList;
    WindowNode* m_CurrentNode = nullptr;
};

}  // namespace Nimbo
