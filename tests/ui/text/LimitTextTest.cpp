#include "ui/text/LimitText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

// The label's font size is 20; widths come from its font.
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

    // The width of `content` on one line in the label's font.
    float Width(const std::string& content) const {
        return text->cachedTextGeneratorForLayout().GetPreferredWidth(content,
                                                                      text->GetGenerationSettings(glm::vec2(0.0f)));
    }

    Engine::Text* text = nullptr;
    LimitText* limit = nullptr;
};

TEST_F(LimitTextTest, CutsToTheLineCountAndEndsWithDots) {
    const std::string thirty(30, 'a');
    // A box as wide as ten letters: eight and the dots fit in it, nine and the dots do not.
    const float ten = Width(std::string(10, 'a'));
    ASSERT_LE(Width("aaaaaaaa..."), ten);
    ASSERT_GT(Width("aaaaaaaaa..."), ten);
    // A box that the cut text and its dots fill exactly.
    const float cut = Width("aa\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0...");
    struct Case {
        const char* name;
        std::string origin;
        int lines;
        float width;
        std::string shown;
        bool tooLong;
    } cases[] = {
        {"three box widths on one line", thirty, 1, ten, "aaaaaaaa...", true},
        {"a line count of 0 is one line", thirty, 0, ten, "aaaaaaaa...", true},
        {"two lines", thirty, 2, ten, "aaaaaaaaaa\naaaaaaaa...", true},
        {"fits on one line", "aaaaa", 1, ten, "aaaaa", false},
        {"fits in the line count by width", std::string(15, 'a'), 2, ten, std::string(15, 'a'), true},
        {"the candidate fits at once", "aa\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0\xE4\xBD\xA0", 1, cut,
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
