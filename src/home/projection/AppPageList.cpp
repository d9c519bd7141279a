/*
 * Builds the strip of projection pages by asking a provider for each page and placing it by its
 * index.
 */
#include "home/projection/AppPageList.h"

#include <utility>

namespace Nimbo {

AppPageList::AppPageList(Engine::RectTransform* content, float pageWidth, std::shared_ptr<Engine::Prefab> pageTemplate)
    : m_Content(content), m_PageWidth(pageWidth), m_PageTemplate(std::move(pageTemplate)) {}

// A null page is skipped, so Count gives the pages delivered, not the number asked for.
void AppPageList::InitListView(int count, const Provider& provider) {
    m_Pages.clear();
    for (int index = 0; index < count; ++index) {
        Engine::GameObject* page = provider ? provider(*this, index) : nullptr;
        if (!page) continue;
        // The offset uses the requested index: at a width of 800, index 2 sits at x = 1600.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(page->transform()))
            rect->SetAnchoredPosition(glm::vec2(m_PageWidth * static_cast<float>(index), 0));
        m_Pages.emplace_back(page);
    }
}

Engine::GameObject* AppPageList::NewListViewItem() {
    if (!m_PageTemplate || !m_Content) return nullptr;
    Engine::GameObject* page = Engine::Object::Instantiate(m_PageTemplate, m_Content.Get());
    page->SetName("ItemListPrefab");
    return page;
}

Engine::GameObject* AppPageList::Page(int index) const {
    return index >= 0 && index < Count() ? m_Pages[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace Nimbo
