#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Coroutine.h"
#include "engine/routines/Routine.h"

namespace Engine {

// The base of every scripted component. The engine calls its hooks, and only
// the engine; each is empty here. In order:
//  - Awake: once, when the component is added to an object active in the
//    hierarchy (inside AddComponent), else when the object first becomes
//    active; even when the component is disabled.
//  - OnEnable: after Awake, and whenever it becomes enabled and active again.
//  - Start: once, at the start of the first frame run in which it is enabled
//    and active, before its first FixedUpdate or Update.
//  - FixedUpdate, Update, LateUpdate: each frame (FrameLoop) while it is
//    enabled and active, once started. Their empty defaults are private: an
//    override never calls them, so the one call that reaches a default tells
//    the loop that the behaviour lacks that hook, and the loop stops calling it.
//  - OnDisable: when it stops being enabled and active, and on destruction.
//  - OnDestroy: on destruction, when Awake has run.
//  - OnTransformChildrenChanged: while it runs, when a child is parented to
//    or away from its object's transform, or destroyed.
//  - OnWillRenderObject: while it runs, each time a camera is about to draw
//    its object's renderer (Camera::Render); its empty default is private as
//    the frame hooks' are.
//  - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: when the host
//    reports them (FrameLoop).
// Every hook call is guarded: an exception is logged at error level and ends
// only that call. Routines run on the engine's RoutineRunner with the
// component as host; they stop when the component or its object is
// destroyed or the object is deactivated (not when the component is merely
// disabled). Main thread only.
class MonoBehaviour : public Behaviour {
public:
    // Refused (an error line, an empty handle) while the object is not active
    // in the hierarchy or the component is destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

protected:
    MonoBehaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTransformChildrenChanged() {}

    void SyncLifecycle() final;
    void FinishLifecycle() final;

private:
    friend class Camera;
    friend class FrameLoop;
    friend class Transform;

    // The frame hooks and the render hook, by bit in m_EmptyHooks.
    enum FrameHook : std::uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kWillRenderObjectHook = 8
    };

    // Each default records that it ran.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnWillRenderObject();

    void DeliverChildrenChanged();

    // Guarded calls of a hook.
    void Call(void (MonoBehaviour::*hook)());
    void Call(void (MonoBehaviour::*hook)(bool), bool value);

    bool m_Awoken = false;
    bool m_Running = false;  // enabled and active, with OnEnable delivered
    bool m_Started = false;
    std::uint8_t m_EmptyHooks = 0;  // the frame hooks whose empty default ran
};

}  // namespace Engine
