/*
 * Finds the template's parts, loads the page and dot prefabs and sets out the dots. OnCreate must
 * run before InitDot, which needs the dot template and its root, and InitDot before SetDotIndex,
 * which only walks the dots made there.
 */
#include "home/projection/ScreenMirroringView.h"

#include "framework/resources/ResManager.h"
#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

constexpr const char* kMirrorABPath = "AssetBundle/screenmirroringview.assetbundle";
constexpr const char* kMirrorBg = "PnlMain/JurisdictionBG";
constexpr const char* kMirrorDots = "PnlMain/JurisdictionBG/DotsRoot";
constexpr const char* kMirrorViewport = "PnlMain/JurisdictionBG/ListContainer/Viewport";
constexpr const char* kMirrorContent = "PnlMain/JurisdictionBG/ListContainer/Viewport/Content";
constexpr float kMirrorDotSpacing = 36;

}  // namespace

const std::vector<std::string>& ScreenMirroringView::TemplatePaths() {
    // These are the paths OnCreate looks up, so both follow the constants above when a node is
    // renamed.
    static const std::vector<std::string> paths{kMirrorBg, kMirrorDots, kMirrorViewport, kMirrorContent};
    return paths;
}

void ScreenMirroringView::OnCreate() {
    m_JurisdictionBG = FindPart<Engine::RectTransform>(kMirrorBg);
    m_dotsRoot = FindPart<Engine::RectTransform>(kMirrorDots);
    m_appListTransform = FindPart<Engine::RectTransform>(kMirrorViewport);
    m_content = FindPart<Engine::RectTransform>(kMirrorContent);
    auto& resources = VadevFramework::ResManager::Instance();
    m_DotTemplate = resources.GetAssetRelative<Engine::Prefab>(kMirrorABPath, m_dotName);
    auto page = resources.GetAssetRelative<Engine::Prefab>(kMirrorABPath, kPageName);
    // A missing prefab is only logged and creation goes on; InitDot then makes no dots if the dot
    // template is absent. The check stands before the page is moved into the list.
    if (!page || !m_DotTemplate)
        VadevFramework::UniError::Log("ScreenMirroringView", "OnCreate", {{"Path", kMirrorABPath}},
                                      "the bundle lacks the page or the dot template");
    const float width = m_appListTransform ? m_appListTransform->rect().width : 0;
    m_PageList = AppPageList(m_content.Get(), width, std::move(page));
}

void ScreenMirroringView::InitDot(int num) {
    if (!m_DotTemplate || !m_dotsRoot) return;
    for (int i = 0; i < num; ++i) {
        Engine::GameObject* dot = Engine::Object::Instantiate(m_DotTemplate, m_dotsRoot.Get());
        dot->SetName(m_dotName);
        dots.emplace_back(dot);
    }
    // Centres the row on the root: three dots give a middle of 1 and x values of -36, 0 and 36;
    // four give 1.5 and -54, -18, 18 and 54.
    const float middle = static_cast<float>(dots.size() - 1) / 2;
    for (size_t i = 0; i < dots.size(); ++i)
        if (auto* rect = dots[i] ? dynamic_cast<Engine::RectTransform*>(dots[i]->transform()) : nullptr)
            rect->SetAnchoredPosition(glm::vec2((static_cast<float>(i) - middle) * kMirrorDotSpacing, 0));
}

void ScreenMirroringView::SetDotIndex(int num) {
    if (num < 0 || num > static_cast<int>(dots.size())) return;
    for (size_t i = 0; i < dots.size(); ++i) {
        Engine::GameObject* dot = dots[i].Get();
        if (!dot || dot->transform()->childCount() == 0) continue;
        // The dot itself stays active; only its first child is switched, on for the matching index
        // and off for the others.
        dot->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int>(i) == num);
    }
}

}  // namespace Nimbo
