/*
 * Checks that initialising the online assistant twice through the front leaves a single object,
 * and that it survives scene loads.
 */
#include "voice/VoiceModulesFront.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "voice/assistant/OnlineVoiceLogic.h"

namespace Nimbo {
namespace {

class VoiceModulesFrontTest : public NimboTest::EngineTest {};

TEST_F(VoiceModulesFrontTest, TheAssistantsInitialisationMakesItsOneLastingObject) {
    VoiceModulesFront front;
    front.OnlineVoiceInitialized();
    front.OnlineVoiceInitialized();
    // Counts by type, so that the check itself makes no instance.
    auto made = Engine::Object::FindObjectsOfType<OnlineVoiceLogic>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made.front()->gameObject()->survivesSceneLoad());
}

}  // namespace
}  // namespace Nimbo
