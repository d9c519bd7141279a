#include "ui/text/LimitText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

// At font size 20 'a' advances 10, '.' 5 and an ideograph 20.
class LimitTextTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create<Engine::RectTransform>("Question");
        static_cast<Engine::RectTransform*>(object->transform())->SetSizeDelta({100, 30});
        text = object->AddComponent<Engine::Text>();
        text->SetFontSize(20);
        limit = object->AddComponent<LimitText>();
    }
    // What the label shows, and what onLimit was told.
    std::pair<std::string, std::optional<bool>> Show(std::string origin, int lines, float width = 100) {
        static_cast<Engine::RectTransform*>(text->transform())->SetSizeDelta({width, 30});
        text->SetText("before");
        limit->SetLineCount(lines);
        limit->SetOriginText(std::move(origin));
        std::optional<bool> told;
        limit->ShowLimit([&](bool tooLong) { told = tooLong; });
        return {text->text(), told};
    }

    Engine::Text* text = nullptr;
    LimitText* limit = nullptr;
};

TEST_F(LimitTextTest, CutsToTheLineCountAndEndsWithDots) {
    const std::string thirty(30, 'a');
    struct Case {
        const char* name;
        std::string origin;
        int lines;
        float width;
        std::string shown;
        bool tooLong;
    } cases[] = {
        {"three box widths on one line", thirty, 1, 100, "aaaaaaaa...", true},
        {"a line count of 0 is one line", thirty, 0, 100, "aaaaaaaa...", true},
        {"two lines", thirty, 2, 100, "aaaaaaaaaa\naaaaaaaa...", true},
        {"fits on one line", "aaaaa", 1, 100, "aaaaa", false},
        {"fits in the line count by width", std::string(15, 'a'), 2, 100, std::string(15, 'a'), true},
        {"the candidate fits at once", "aa\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0", 1, 95,
         "aa\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0...", true},
    };
    for (const Case& c : cases) {
        auto [shown, told] = Show(c.origin, c.lines, c.width);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(told, c.tooLong) << c.name;
    }
}

TEST_F(LimitTextTest, AnEmptyTextTellsFalseAndLeavesTheLabelAlone) {
    auto [shown, told] = Show("", 1);
    EXPECT_EQ(shown, "before");
    EXPECT_EQ(told, false);
    limit->SetOriginText("whole text");
    limit->DoReset();
    EXPECT_EQ(text->text(), "whole text");
}

}  // namespace
}  // namespace VadevFramework
