#include "engine/core/FrameLoop.h"

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/Application.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/PlatformTraits.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/input/InputMethod.h"
#include "engine/input/KeyEventQueue.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/SortingLayer.h"
#include "engine/routines/RoutineRunner.h"

namespace Engine {
namespace {

// The behaviours as they stood when the current pass began; its capacity is
// kept from frame to frame. Nothing is freed while a hook runs
// (World::HookScope), so the pointers stay valid to the end of the pass.
std::vector<MonoBehaviour*> s_Snapshot;
// Scaled seconds not yet taken by a fixed step.
double s_FixedBacklog = 0;

}  // namespace

void FrameLoop::TakeSnapshot() {
    const auto& behaviours = World::Instance().behaviours();
    s_Snapshot.assign(behaviours.begin(), behaviours.end());
}

void FrameLoop::RunStarts() {
    TakeSnapshot();
    for (MonoBehaviour* behaviour : s_Snapshot) {
        if (!behaviour->m_Running || behaviour->m_Started) continue;
        behaviour->m_Started = true;
        behaviour->Call(&MonoBehaviour::Start);
    }
}

void FrameLoop::RunPass(void (MonoBehaviour::*hook)()) {
    TakeSnapshot();
    for (MonoBehaviour* behaviour : s_Snapshot)
        if (behaviour->m_Running && behaviour->m_Started) behaviour->Call(hook);
}

void FrameLoop::RunFrame(float step) {
    Time::BeginFrame(step);
    Input::BeginFrame();
    RunStarts();
    s_FixedBacklog += Time::deltaTime();
    while (s_FixedBacklog >= Time::fixedDeltaTime()) {
        RunPass(&MonoBehaviour::FixedUpdate);
        Time::AdvanceFixed();
        s_FixedBacklog -= Time::fixedDeltaTime();
    }
    RunPass(&MonoBehaviour::Update);
    RoutineRunner::Instance().ResumeFrame();
    RunPass(&MonoBehaviour::LateUpdate);
    RoutineRunner::Instance().ResumeEndOfFrame();
    Graphic::RebuildDirtyGraphics();
    World::Instance().FreeDestroyed();
    // Key events are this frame's input: what no field took is gone.
    KeyEventQueue::Clear();
}

void FrameLoop::Tell(void (MonoBehaviour::*hook)(bool), bool value) {
    // A copy of its own: the frame's snapshot may be in use.
    std::vector<MonoBehaviour*> behaviours = World::Instance().behaviours();
    for (MonoBehaviour* behaviour : behaviours)
        if (behaviour->m_Running) behaviour->Call(hook, value);
}

void FrameLoop::SendApplicationPause(bool paused) {
    Application::SetPaused(paused);
    Tell(&MonoBehaviour::OnApplicationPause, paused);
}

void FrameLoop::SendApplicationFocus(bool focused) {
    Application::SetFocused(focused);
    Tell(&MonoBehaviour::OnApplicationFocus, focused);
}

void FrameLoop::SendApplicationQuit() {
    std::vector<MonoBehaviour*> behaviours = World::Instance().behaviours();
    for (MonoBehaviour* behaviour : behaviours)
        if (behaviour->IsAlive() && behaviour->m_Awoken) behaviour->Call(&MonoBehaviour::OnApplicationQuit);
}

void FrameLoop::Shutdown() { World::Instance().DestroyAll(); }

void FrameLoop::Reset() {
    World::Instance().Reset();
    RoutineRunner::Instance().Reset();
    Time::Reset();
    Application::Reset();
    Input::Reset();
    KeyEventQueue::Clear();
    Clipboard::SetSystemCopyBuffer({});
    InputMethod::Reset();
    PlatformTraits::Reset();
    Screen::Reset();
    SortingLayer::Reset();
    s_FixedBacklog = 0;
}

}  // namespace Engine
