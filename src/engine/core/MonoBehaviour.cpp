/*
 * Moves a behaviour through its lifecycle and runs its hooks behind an exception guard.
 * SyncLifecycle compares the flags m_Awoken and m_Running with the present state and calls the
 * hooks that are due, so calling it again without a change calls none. Routines are handed to the
 * RoutineRunner with this component as host.
 */
#include "engine/core/MonoBehaviour.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineRunner.h"

namespace Engine {
namespace {

template <class Hook>
void Guarded(Hook&& hook) {
    World::HookScope scope;
    try {
        hook();
    } catch (const std::exception& e) {
        Debug::LogError(e.what());
    } catch (...) {
        Debug::LogError("Unknown exception");
    }
}

}  // namespace

void MonoBehaviour::Call(void (MonoBehaviour::*hook)()) {
    Guarded([this, hook] { (this->*hook)(); });
}

void MonoBehaviour::Call(void (MonoBehaviour::*hook)(bool), bool value) {
    Guarded([this, hook, value] { (this->*hook)(value); });
}

// The bits add up: a behaviour with neither Update nor LateUpdate ends with 2 | 4 = 6, and
// FrameLoop drops it from both passes.
void MonoBehaviour::Update() { m_EmptyHooks |= kUpdateHook; }

void MonoBehaviour::FixedUpdate() { m_EmptyHooks |= kFixedUpdateHook; }

void MonoBehaviour::LateUpdate() { m_EmptyHooks |= kLateUpdateHook; }

void MonoBehaviour::OnWillRenderObject() { m_EmptyHooks |= kWillRenderObjectHook; }

void MonoBehaviour::DeliverChildrenChanged() {
    if (m_Running) Call(&MonoBehaviour::OnTransformChildrenChanged);
}

void MonoBehaviour::SyncLifecycle() {
    if (!m_Awoken && IsAlive() && gameObject()->activeInHierarchy()) {
        // Set before the call, so that a sync nested inside Awake does not wake it twice.
        m_Awoken = true;
        Call(&MonoBehaviour::Awake);
    }
    // Read again after every hook: a hook may change what it depends on.
    bool run = m_Awoken && isActiveAndEnabled();
    if (run != m_Running) {
        // Also set first: if OnEnable deactivates the object, the nested sync finds m_Running true
        // and run false, and calls OnDisable once.
        m_Running = run;
        Call(run ? &MonoBehaviour::OnEnable : &MonoBehaviour::OnDisable);
    }
    // Tests the object, not m_Running, so that disabling only the component leaves its routines
    // running.
    if (!gameObject()->activeInHierarchy()) RoutineRunner::Instance().StopAll(this);
}

void MonoBehaviour::FinishLifecycle() {
    if (m_Awoken) Call(&MonoBehaviour::OnDestroy);
    RoutineRunner::Instance().StopAll(this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (!IsAlive() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("MonoBehaviour.StartCoroutine: \"" + name() +
                        "\" is destroyed or inactive; the routine is not started");
        return {};
    }
    return RoutineRunner::Instance().Start(std::move(routine), this, LifeToken());
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) { RoutineRunner::Instance().Stop(coroutine); }

void MonoBehaviour::StopAllCoroutines() { RoutineRunner::Instance().StopAll(this); }

}  // namespace Engine
