/*
 * Resets the engine's shared state on both sides of a test, so nothing carries over to the next;
 * GoogleTest runs TearDown even after a fatal assertion in the body.
 */
#include "support/EngineTest.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneManager.h"

namespace NimboTest {

void EngineTest::ResetEngine() {
    Engine::FrameLoop::Reset();
    Engine::Resources::Reset();
    Engine::SceneManager::Reset();
    Engine::AssetBundle::UnloadAllAssetBundles(true);
}

void EngineTest::SetUp() { ResetEngine(); }

void EngineTest::TearDown() { ResetEngine(); }

void EngineTest::RunFrames(int count, float step) {
    for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(step);
}

}  // namespace NimboTest
