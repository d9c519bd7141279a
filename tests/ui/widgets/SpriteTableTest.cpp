/*
 * Checks that a sprite table finds a sprite by exact key and returns null when the key is not
 * there.
 */
#include "ui/widgets/SpriteTable.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

class SpriteTableTest : public NimboTest::EngineTest {};

TEST_F(SpriteTableTest, GetFindsTheFirstItemWithExactlyTheKey) {
    auto wifi = std::make_shared<Engine::Sprite>();
    auto wifiAgain = std::make_shared<Engine::Sprite>();
    auto lock = std::make_shared<Engine::Sprite>();
    auto* table = Engine::GameObject::Create("Icons")->AddComponent<SpriteTable>();
    EXPECT_EQ(table->Get("wifi"), nullptr) << "no items";
    // The key wifi is listed twice with different sprites, so the first lookup below proves that
    // the earlier item wins.
    table->SetKeyValueSprites({{"wifi", wifi}, {"lock", lock}, {"wifi", wifiAgain}, {"", lock}});

    EXPECT_EQ(table->Get("wifi"), wifi);
    EXPECT_EQ(table->Get("lock"), lock);
    // Matching is case-sensitive: Wifi does not find wifi.
    EXPECT_EQ(table->Get("Wifi"), nullptr);
    EXPECT_EQ(table->Get("missing"), nullptr);
    EXPECT_EQ(table->Get(""), nullptr);
}

}  // namespace
}  // namespace VadevFramework
