/*
 * Keeps rows only for the indices in sight. UpdateShown compares the shown map with RangeInSight,
 * recycles what falls outside and asks the provider for what is missing. The provider usually
 * calls back into NewListViewItem, which draws from the pool that Recycle fills. Nothing is shown
 * until InitListView has run.
 */
#include "ui/widgets/LoopListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace VadevFramework {

void LoopListView::InitListView(int itemCount, ItemProvider provider) {
    m_Provider = std::move(provider);
    FindTemplates();
    // Set before the count, because UpdateShown returns early without it and the first rows would
    // not be built.
    m_Initialised = true;
    SetListItemCount(itemCount, true);
}

void LoopListView::FindTemplates() {
    Engine::RectTransform* content = m_Content.Get();
    if (!content) {
        Engine::Debug::LogError("LoopListView: no content rectangle; the list shows nothing");
        return;
    }
    for (int i = 0; i < content->childCount(); ++i) {
        Engine::GameObject* child = content->GetChild(i)->gameObject();
        if (!child->GetComponent<LoopListViewItem>()) continue;
        // When two templates share a name, emplace keeps the first one; both are hidden.
        m_Templates.emplace(child->name(), child);
        child->SetActive(false);
    }
}

void LoopListView::SetListItemCount(int itemCount, bool resetPos) {
    m_ItemCount = std::max(0, itemCount);
    if (Engine::RectTransform* content = m_Content.Get()) {
        glm::vec2 size = content->sizeDelta();
        size.y = m_ItemCount * (m_ItemHeight + m_ItemPadding);
        content->SetSizeDelta(size);
        if (resetPos) content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    }
    // A full rebuild, since an index that stays in sight may now stand for other data.
    UpdateShown(true);
}

void LoopListView::RefreshAllShownItem() { UpdateShown(true); }

void LoopListView::MovePanelToItemIndex(int index) {
    if (Engine::RectTransform* content = m_Content.Get())
        content->SetAnchoredPosition(
            {content->anchoredPosition().x, std::max(0, index) * (m_ItemHeight + m_ItemPadding)});
    UpdateShown(false);
}

LoopListViewItem* LoopListView::NewListViewItem(const std::string& templateName) {
    auto& pool = m_Pool[templateName];
    if (!pool.empty()) {
        LoopListViewItem* item = pool.back();
        pool.pop_back();
        // A pooled row keeps whatever it last displayed, so the provider has to fill it again.
        item->gameObject()->SetActive(true);
        return item;
    }
    auto found = m_Templates.find(templateName);
    if (found == m_Templates.end()) {
        Engine::Debug::LogError("LoopListView: no row template \"" + templateName + "\"");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(found->second, m_Content.Get());
    copy->SetActive(true);
    auto* item = copy->GetComponent<LoopListViewItem>();
    if (!item) {
        Engine::Debug::LogError("LoopListView: the copy of \"" + templateName + "\" has no LoopListViewItem");
        Engine::Object::Destroy(copy);
        return nullptr;
    }
    // Recycle uses this name to put the row back into the matching pool.
    item->m_TemplateName = templateName;
    return item;
}

LoopListViewItem* LoopListView::ShownItemByIndex(int index) const {
    auto found = m_Shown.find(index);
    return found == m_Shown.end() ? nullptr : found->second;
}

std::pair<int, int> LoopListView::RangeInSight() const {
    const float stride = m_ItemHeight + m_ItemPadding;
    const float offset = m_Content ? m_Content->anchoredPosition().y : 0;
    // The empty range makes UpdateShown recycle every shown row and request none; it also avoids
    // dividing by a zero stride.
    if (m_ItemCount == 0 || stride <= 0) return {0, -1};
    const int first = std::clamp(static_cast<int>(std::floor(offset / stride)), 0, m_ItemCount - 1);
    // With a stride of 240, a viewport of 720 and an offset of 500, first is 2 and last is
    // floor(1220 / 240) = 5, so partly visible rows count. Clamping keeps at least one row when
    // the offset runs past an end.
    const int last = std::clamp(static_cast<int>(std::floor((offset + m_ViewportHeight) / stride)), 0, m_ItemCount - 1);
    return {first, last};
}

void LoopListView::Recycle(LoopListViewItem* item) {
    item->m_ItemIndex = -1;
    item->gameObject()->SetActive(false);
    m_Pool[item->m_TemplateName].push_back(item);
}

void LoopListView::Place(LoopListViewItem* item, int index) {
    item->m_ItemIndex = index;
    // The offsets are negative because rows go downward: at a stride of 240, index 2 sits at y =
    // -480.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->transform()))
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -index * (m_ItemHeight + m_ItemPadding)});
}

void LoopListView::UpdateShown(bool rebuild) {
    if (!m_Initialised) return;
    const auto [first, last] = RangeInSight();
    // Rows are taken back before new ones are requested, so the loop below can reuse them instead
    // of making copies.
    for (auto it = m_Shown.begin(); it != m_Shown.end();) {
        if (rebuild || it->first < first || it->first > last) {
            Recycle(it->second);
            it = m_Shown.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        if (m_Shown.contains(index) || !m_Provider) continue;
        LoopListViewItem* item = m_Provider(*this, index);
        // A null row is not recorded, so the provider is asked for this index again at the next
        // update while it stays in range.
        if (!item) continue;
        Place(item, index);
        m_Shown[index] = item;
    }
}

// While the range stays the same, rows already shown are kept and cause no provider calls.
void LoopListView::LateUpdate() { UpdateShown(false); }

}  // namespace VadevFramework
