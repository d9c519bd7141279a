/*
 * Drives a list through a recording provider and checks which rows it builds, reuses and drops.
 * SetUp wires the list by hand, Init gives it the provider, and ScrollTo moves the content and
 * runs a frame so that the list can respond. The tests then compare the indices noted in asked
 * with the items the list reports as shown.
 */
#include "ui/widgets/LoopListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/widgets/WidgetComponentRegister.h"

namespace VadevFramework {
namespace {

using Engine::RectTransform;

// A list of rows 100 high under a viewport of 250, its one template "Row";
// the provider notes every index it is asked for.
class LoopListViewTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WidgetComponentRegister::RegistAll();
        Engine::GameObject* node = Engine::GameObject::Create<RectTransform>("List");
        Engine::GameObject* content = Engine::GameObject::Create<RectTransform>("Content");
        content->transform()->SetParent(node->transform(), false);
        Engine::GameObject* row = Engine::GameObject::Create<RectTransform>("Row");
        row->transform()->SetParent(content->transform(), false);
        row->AddComponent<LoopListViewItem>();
        list = node->AddComponent<LoopListView>();
        list->m_Content = Engine::Ref<RectTransform>(static_cast<RectTransform*>(content->transform()));
        list->m_ItemHeight = 100;
        list->m_ViewportHeight = 250;
    }
    void Init(int count, const char* templateName = "Row") {
        // The list calls the provider again after Init has returned, for instance when the item
        // count changes, so the name pointer is captured by value and its text must stay alive.
        // The tests pass literals.
        list->InitListView(count, [this, templateName](LoopListView& view, int index) {
            asked.push_back(index);
            return view.NewListViewItem(templateName);
        });
    }
    void ScrollTo(float offset) {
        list->m_Content->SetAnchoredPosition({0, offset});
        RunFrames(1);
    }

    LoopListView* list = nullptr;
    std::vector<int> asked;
};

TEST_F(LoopListViewTest, BuildsTheRowsInSightAndReusesThoseThatLeaveIt) {
    Init(10);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->m_Content->sizeDelta().y, 1000);
    LoopListViewItem* top = list->ShownItemByIndex(0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->itemIndex(), 0);

    // The view now covers 450 to 700: 450 / 100 gives row 4, and row 7, which starts at exactly
    // 700, still counts.
    ScrollTo(450);  // rows 4 to 7 are in sight
    EXPECT_EQ(list->RangeInSight(), (std::pair<int, int>{4, 7}));
    EXPECT_FALSE(list->ShownItemByIndex(0));
    std::vector<LoopListViewItem*> shown;
    for (int row = 4; row <= 7; ++row) shown.push_back(list->ShownItemByIndex(row));
    EXPECT_NE(std::find(shown.begin(), shown.end(), top), shown.end()) << "the top row is reused";
    // Rows hang down from the top of the content, so row 5 sits at -(5 * 100).
    EXPECT_EQ(static_cast<RectTransform*>(list->ShownItemByIndex(5)->transform())->anchoredPosition().y, -500);

    asked.clear();
    list->SetListItemCount(2, true);  // fewer rows, back at the top
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->m_Content->anchoredPosition().y, 0);
    EXPECT_EQ(list->ShownItems().size(), 2u);
}

TEST_F(LoopListViewTest, AMissingTemplateLeavesTheRowEmptyWithALogLine) {
    NimboTest::LogCapture log;
    Init(3, "Nothing");
    EXPECT_TRUE(list->ShownItems().empty());
    EXPECT_TRUE(log.Contains("LoopListView: no row template \"Nothing\""));
    list->SetListItemCount(0);
    // With no rows the last index is one below the first, so a loop from first to last runs zero
    // times.
    EXPECT_EQ(list->RangeInSight(), (std::pair<int, int>{0, -1}));
}

}  // namespace
}  // namespace VadevFramework
