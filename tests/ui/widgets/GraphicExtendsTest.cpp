/*
 * Checks that a graphic's alpha can be set and read without touching its colour, and that a null
 * graphic is logged.
 */
#include "ui/widgets/GraphicExtends.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

class GraphicExtendsTest : public NimboTest::EngineTest {};

TEST_F(GraphicExtendsTest, SetsTheAlphaKeepingTheColour) {
    auto* text = Engine::GameObject::Create<Engine::RectTransform>("Label")->AddComponent<Engine::Text>();
    // Three different channel values, so a channel that was overwritten or swapped would show in
    // the comparison.
    text->SetColor({0.2f, 0.4f, 0.6f, 1});
    GraphicExtends::SetAlpha(text, 0.6f);
    EXPECT_EQ(text->color(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.6f}));
    EXPECT_EQ(GraphicExtends::GetAlpha(text), 0.6f);
}

TEST_F(GraphicExtendsTest, ANullGraphicIsLogged) {
    NimboTest::LogCapture log;
    GraphicExtends::SetAlpha(nullptr, 1);
    // Zero is the answer for a missing graphic, so callers cannot tell it from a fully transparent
    // one by the value alone.
    EXPECT_EQ(GraphicExtends::GetAlpha(nullptr), 0);
    EXPECT_TRUE(log.Contains("GraphicExtends.SetAlpha: the graphic is null"));
    EXPECT_TRUE(log.Contains("GraphicExtends.GetAlpha: the graphic is null"));
}

}  // namespace
}  // namespace VadevFramework
