#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Value.h"

namespace VadevFramework {

// A listener of the event bus: one method of one object, called with the event
// id and the parameter array. Two listeners are the same when they name the
// same method of the same object:
//
//   bus.Register(ViewEventID::OnOpenApp, OnEvent::Bind<&Presenter::OnOpenApp>(this));
using OnEvent = Engine::Delegate<void(int key, const Engine::ObjectArray& param)>;

}  // namespace VadevFramework
