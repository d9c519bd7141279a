#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace Nimbo {

// The projection list's strip of pages: initialised with a page count and a
// provider that returns the page object for an index, it asks for every
// page once and lines them up side by side in the moving content, page i at
// i viewport widths to the right. Pages are made from the page template
// (NewListViewItem). The presenter moves the content itself. Main thread only.
class AppPageList {
public:
    using Provider = std::function<Engine::GameObject*(AppPageList& list, int pageIndex)>;

    AppPageList() = default;
    AppPageList(Engine::RectTransform* content, float pageWidth, std::shared_ptr<Engine::Prefab> pageTemplate);

    void InitListView(int count, const Provider& provider);
    // A new page object under the content, or null without a template.
    Engine::GameObject* NewListViewItem();

    int Count() const { return static_cast<int>(m_Pages.size()); }
    Engine::GameObject* Page(int index) const;

private:
    Engine::Ref<Engine::RectTransform> m_Content;
    float m_PageWidth = 0;
    std::shared_ptr<Engine::Prefab> m_PageTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> m_Pages;
};

}  // namespace Nimbo
