#include "engine/core/FrameLoop.h"

#include <cstdint>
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
#include "engine/rendering/NativeTextures.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/SortingLayer.h"
#include "engine/routines/RoutineRunner.h"

namespace Engine {
namespace {

// Scaled seconds not yet taken by a fixed step.
double s_FixedBacklog = 0;

}  // namespace

// The behaviours a pass goes over: the world's, in creation order, less
// those it need not call (a hook found empty; for the starts, the started).
// Worked out again at the start of a pass when the world's list changed or
// a call found a hook empty; its capacity is kept from frame to frame. The
// world's list only grows at its end while a pass runs and nothing is freed
// while a hook runs (World::HookScope), so the pointers stay valid to the
// end of the pass and what joins during it waits for the next pass.
struct FrameLoop::PassList {
    std::vector<MonoBehaviour*> behaviours;
    std::uint64_t version = 0;
    bool stale = true;

    template <class Keep>
    void Refresh(Keep&& keep) {
        const World& world = World::Instance();
        if (!stale && version == world.behavioursVersion()) return;
        behaviours.clear();
        for (MonoBehaviour* behaviour : world.behaviours())
            if (keep(*behaviour)) behaviours.push_back(behaviour);
        version = world.behavioursVersion();
        stale = false;
    }
};

void FrameLoop::RunStarts() {
    static PassList s_Unstarted;
    s_Unstarted.Refresh([](const MonoBehaviour& behaviour) { return !behaviour.m_Started; });
    for (MonoBehaviour* behaviour : s_Unstarted.behaviours) {
        if (!behaviour->m_Running || behaviour->m_Started) continue;
        behaviour->m_Started = true;
        s_Unstarted.stale = true;
        behaviour->Call(&MonoBehaviour::Start);
    }
}

void FrameLoop::RunPass(PassList& list, void (MonoBehaviour::*hook)(), std::uint8_t bit) {
    list.Refresh([bit](const MonoBehaviour& behaviour) { return (behaviour.m_EmptyHooks & bit) == 0; });
    for (MonoBehaviour* behaviour : list.behaviours) {
        if (!behaviour->m_Running || !behaviour->m_Started) continue;
        behaviour->Call(hook);
        if (behaviour->m_EmptyHooks & bit) list.stale = true;
    }
}

void FrameLoop::RunFrame(float step) {
    static PassList s_FixedUpdates;
    static PassList s_Updates;
    static PassList s_LateUpdates;
    Time::BeginFrame(step);
    Input::BeginFrame();
    RunStarts();
    s_FixedBacklog += Time::deltaTime();
    while (s_FixedBacklog >= Time::fixedDeltaTime()) {
        RunPass(s_FixedUpdates, &MonoBehaviour::FixedUpdate, MonoBehaviour::kFixedUpdateHook);
        Time::AdvanceFixed();
        s_FixedBacklog -= Time::fixedDeltaTime();
    }
    RunPass(s_Updates, &MonoBehaviour::Update, MonoBehaviour::kUpdateHook);
    RoutineRunner::Instance().ResumeFrame();
    RunPass(s_LateUpdates, &MonoBehaviour::LateUpdate, MonoBehaviour::kLateUpdateHook);
    RoutineRunner::Instance().ResumeEndOfFrame();
    Graphic::RebuildDirtyGraphics();
    World::Instance().FreeDestroyed();
    // Key events are this frame's input: what no field took is gone.
    KeyEventQueue::Clear();
}

void FrameLoop::Tell(void (MonoBehaviour::*hook)(bool), bool value) {
    // A copy: a hook may add behaviours.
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
    NativeTextures::Reset();
    s_FixedBacklog = 0;
}

}  // namespace Engine
