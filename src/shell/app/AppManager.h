#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// The one scene component that receives the engine's lifecycle callbacks.
// It turns every frame, fixed step, late frame, pause, focus change and quit
// into an engine event on the bus, so that timers, tasks and presenters
// listen to the bus instead of being components themselves. Its object
// survives scene loads for the life of the process. It catches nothing: a
// listener's exception leaves the callback and the engine logs it.
class AppManager : public Engine::MonoBehaviour {
protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;
};

}  // namespace Nimbo
