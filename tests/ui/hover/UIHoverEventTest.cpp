/*
 * Runs the alpha operations of UIHoverEvent through one table and checks the graphic's colour and
 * the layout after each call. The operations are held as function pointers taking an
 * Engine::Graphic, so text and image cases share one loop body.
 */
#include "ui/hover/UIHoverEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;

// Counts the layout rebuilds of its element.
class LayoutCounter : public Engine::MonoBehaviour, public Engine::ILayoutController {
public:
    int rebuilds = 0;
    void SetLayout() override { ++rebuilds; }
};

class UIHoverEventTest : public NimboTest::EngineTest {};

TEST_F(UIHoverEventTest, EachOperationSetsTheAlphaKeepsTheColourAndRebuildsTheLayoutAtOnce) {
    struct Case {
        const char* name;
        void (*operation)(Engine::Graphic*);
        bool onText;
        float alpha;
    };
    const Case cases[] = {
        {"SetTextHalfAlpha", &UIHoverEvent::SetTextHalfAlpha, true, 0.6f},
        {"SetImageHalfAlpha", &UIHoverEvent::SetImageHalfAlpha, false, 0.6f},
        {"SetTextWholeAlpha", &UIHoverEvent::SetTextWholeAlpha, true, 1},
        {"SetImageWholeAlpha", &UIHoverEvent::SetImageWholeAlpha, false, 1},
    };
    // The four channels all differ and the alpha is neither 0.6 nor 1, so a lost colour or an
    // unchanged alpha cannot pass unnoticed.
    const Color start{0.2f, 0.4f, 0.8f, 0.3f};
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create<RectTransform>(c.name);
        // The cast gives both branches the common type Graphic*; Text* and Image* alone would not
        // combine in a conditional expression.
        Engine::Graphic* graphic = c.onText ? static_cast<Engine::Graphic*>(object->AddComponent<Engine::Text>())
                                            : object->AddComponent<Engine::Image>();
        auto* layout = object->AddComponent<LayoutCounter>();
        graphic->SetColor(start);
        c.operation(graphic);
        EXPECT_EQ(graphic->color(), start.WithAlpha(c.alpha)) << c.name;
        // No frame runs between the operation and this check, so the rebuild has to happen inside
        // the call.
        EXPECT_EQ(layout->rebuilds, 1) << c.name;
        // A second call shows that the alpha is set and not multiplied: 0.6 stays 0.6 and does not
        // become 0.36.
        c.operation(graphic);
        EXPECT_EQ(graphic->color(), start.WithAlpha(c.alpha)) << c.name << " twice";
    }
}

}  // namespace
}  // namespace VadevFramework
