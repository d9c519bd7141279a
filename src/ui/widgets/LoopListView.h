#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// One row of a LoopListView, made from the template named templateName;
// its index is the row it shows (-1 while pooled). Main thread only.
class LoopListViewItem : public Engine::MonoBehaviour {
public:
    const std::string& templateName() const { return m_TemplateName; }
    int itemIndex() const { return m_ItemIndex; }

private:
    friend class LoopListView;
    std::string m_TemplateName;
    int m_ItemIndex = -1;
};

// A recycling vertical list of rows of one height: it asks its provider for
// the row at an index when that row comes into sight of the viewport and
// takes back the rows that leave it, which the provider gets again for
// other indices (NewListViewItem). The content rectangle (m_Content, pivot
// and anchors at its top) is as tall as the rows; its anchored y is the
// scroll offset (0 shows the top), which a SwipeList moves. The row
// templates are the content's children that carry a LoopListViewItem,
// hidden at Init and named as the provider asks for them. The rows in sight
// follow the offset in LateUpdate. Main thread only.
class LoopListView : public Engine::MonoBehaviour {
public:
    // The row of `index`, from NewListViewItem; null leaves the row empty.
    using ItemProvider = std::function<LoopListViewItem*(LoopListView& list, int index)>;

    void InitListView(int itemCount, ItemProvider provider);
    // The number of rows; the top comes into sight when resetPos.
    void SetListItemCount(int itemCount, bool resetPos = true);
    int ItemTotalCount() const { return m_ItemCount; }
    // Asks the provider again for every row in sight.
    void RefreshAllShownItem();
    // Scrolls so that the row of `index` is at the top.
    void MovePanelToItemIndex(int index);
    // A row from the template's pool, or a new copy of it; null for a template it lacks.
    LoopListViewItem* NewListViewItem(const std::string& templateName);
    // The row showing `index`, or null.
    LoopListViewItem* ShownItemByIndex(int index) const;
    const std::map<int, LoopListViewItem*>& ShownItems() const { return m_Shown; }
    // The rows that should be in sight at the current offset: [first, last].
    std::pair<int, int> RangeInSight() const;

    Engine::Ref<Engine::RectTransform> m_Content;
    float m_ItemHeight = 240;
    float m_ItemPadding = 0;
    float m_ViewportHeight = 720;

protected:
    void LateUpdate() override;

private:
    void FindTemplates();
    void UpdateShown(bool rebuild);
    void Recycle(LoopListViewItem* item);
    void Place(LoopListViewItem* item, int index);

    ItemProvider m_Provider;
    int m_ItemCount = 0;
    bool m_Initialised = false;
    std::map<std::string, Engine::GameObject*> m_Templates;
    std::map<std::string, std::vector<LoopListViewItem*>> m_Pool;
    std::map<int, LoopListViewItem*> m_Shown;
};

}  // namespace VadevFramework
