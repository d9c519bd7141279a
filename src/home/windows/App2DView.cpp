#include "home/windows/App2DView.h"

#include "engine/core/GameObject.h"

namespace Nimbo {
namespace {

constexpr const char* kApp2DRoot = "PnlMain/WindowsRoot";
constexpr const char* kApp2DWindow = "PnlMain/WindowsRoot/TempWindow";

}  // namespace

const std::vector<std::string>& App2DView::TemplatePaths() {
    static const std::vector<std::string> paths{kApp2DRoot, kApp2DWindow};
    return paths;
}

void App2DView::OnCreate() {
    m_WindowRoot = FindPart<Engine::CanvasGroup>(kApp2DRoot);
    m_TempWindow = FindPart<Engine::RectTransform>(kApp2DWindow);
    if (!m_TempWindow) return;
    auto* node = m_TempWindow->gameObject()->AddComponent<App2DNode>();
    if (!node) return;
    node->Bind();
    m_Node = Engine::Ref<App2DNode>(node);
}

}  // namespace Nimbo
