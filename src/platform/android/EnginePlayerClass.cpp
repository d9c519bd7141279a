#include "platform/android/SimulatedClasses.h"
#include "platform/java/EnginePlayer.h"

namespace Platform {

// The engine's player class: only its static field with the current activity.
JavaClassDef DefineEnginePlayer(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef player;
    player.name = EnginePlayer::kClassName;
    player.staticFields[EnginePlayer::kCurrentActivity] = [core] { return JavaValue(core->Activity()); };
    return player;
}

// The activity's class: it exists, and its one object is the current activity.
JavaClassDef DefineActivity(const std::shared_ptr<AndroidSideCore>&) {
    JavaClassDef activity;
    activity.name = EnginePlayer::kActivityClassName;
    return activity;
}

}  // namespace Platform
