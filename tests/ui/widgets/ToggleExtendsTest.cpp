/*
 * Checks the toggle's listener helpers: adding and removing both hand back the toggle they were
 * given, so calls can be nested, and a null toggle gives null and a log line that names the
 * operation.
 */
#include "ui/widgets/ToggleExtends.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

class ToggleExtendsTest : public NimboTest::EngineTest {};

TEST_F(ToggleExtendsTest, AddsAndRemovesValueListenersInAChain) {
    auto* toggle = Engine::GameObject::Create<Engine::RectTransform>("Switch")->AddComponent<Engine::Toggle>();
    std::vector<int> calls;
    ToggleExtends::Action first = [&](bool) { calls.push_back(1); };
    Engine::Toggle* chained = ToggleExtends::AddValueChangedListener(
        ToggleExtends::AddValueChangedListener(toggle, first), [&](bool) { calls.push_back(2); });
    EXPECT_EQ(chained, toggle);
    toggle->SetIsOn(true);
    // Removal finds the listener through the same `first` object that was added. The second
    // listener stays, so switching on records 1, 2 in the order of adding, and switching off
    // records one more 2.
    EXPECT_EQ(ToggleExtends::RemoveValueChangedListener(toggle, first), toggle);
    toggle->SetIsOn(false);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(ToggleExtendsTest, ANullToggleIsLogged) {
    NimboTest::LogCapture log;
    EXPECT_EQ(ToggleExtends::AddValueChangedListener(nullptr, [](bool) {}), nullptr);
    EXPECT_EQ(ToggleExtends::RemoveValueChangedListener(nullptr, [](bool) {}), nullptr);
    EXPECT_TRUE(log.Contains("ToggleExtends.AddValueChangedListener: the toggle is null"));
    EXPECT_TRUE(log.Contains("ToggleExtends.RemoveValueChangedListener: the toggle is null"));
}

}  // namespace
}  // namespace VadevFramework
