#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "home/windows/IApp2DView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The phone screen window (view 35), from the template "App2DView" of
// "AssetBundle/app2dview.assetbundle": one window, "TempWindow", that shows
// the mirrored screen, without buttons or pointer input. Main thread only.
class App2DView : public VadevFramework::ViewBase<IApp2DPresenter>, public IApp2DView {
public:
    static const std::vector<std::string>& TemplatePaths();

    App2DNode* Node() const override { return m_Node.Get(); }
    Engine::CanvasGroup* WindowRoot() const { return m_WindowRoot.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_WindowRoot;
    Engine::Ref<Engine::RectTransform> m_TempWindow;
    Engine::Ref<App2DNode> m_Node;
};

}  // namespace Nimbo
