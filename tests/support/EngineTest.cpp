#include "support/EngineTest.h"

#include "engine/FrameLoop.h"
#include "engine/Resources.h"

namespace NimboTest {
namespace {

void ResetEngine() {
    Engine::FrameLoop::Reset();
    Engine::Resources::Reset();
}

}  // namespace

void EngineTest::SetUp() { ResetEngine(); }

void EngineTest::TearDown() { ResetEngine(); }

void EngineTest::RunFrames(int count, float step) {
    for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(step);
}

}  // namespace NimboTest
