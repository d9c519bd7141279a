/*
 * Passes the component's frame and destroy calls on to the TweenManager singleton, which holds the
 * tweens.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

void TweenRunner::Update() { TweenManager::Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenRunner::OnDestroy() { TweenManager::Instance().Clear(); }

}  // namespace Engine
