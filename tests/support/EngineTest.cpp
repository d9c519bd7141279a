#include "support/EngineTest.h"

#include "engine/AssetBundle.h"
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

namespace NimboTest {
namespace {

void ResetEngine() {
    Engine::FrameLoop::Reset();
    Engine::Resources::Reset();
    Engine::SceneManager::Reset();
    Engine::AssetBundle::UnloadAllAssetBundles(true);
}

}  // namespace

void EngineTest::SetUp() { ResetEngine(); }

void EngineTest::TearDown() { ResetEngine(); }

void EngineTest::RunFrames(int count, float step) {
    for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(step);
}

}  // namespace NimboTest
