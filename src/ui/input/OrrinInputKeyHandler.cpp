/*
 * Merges the primary mouse button and the first touch into one press flag and one release flag per
 * call.
 */
#include "ui/input/OrrinInputKeyHandler.h"

#include "engine/input/Input.h"

namespace VadevFramework {

using Engine::Input;
using Engine::TouchPhase;

bool OrrinInputKeyHandler::GetFirstTouchPhase(TouchPhase& phase) {
    if (Input::touchCount() == 0) {
        phase = TouchPhase::Began;
        return false;
    }
    phase = Input::GetTouch(0).phase;
    return true;
}

void OrrinInputKeyHandler::InputUpdate(bool& pointerDown, bool& pointerUp) {
    TouchPhase phase = TouchPhase::Began;
    bool touched = GetFirstTouchPhase(phase);
    // The touched test is needed because GetFirstTouchPhase also reports Began when there is no
    // touch, which would otherwise read as a press.
    pointerDown = Input::GetMouseButtonDown(0) || (touched && phase == TouchPhase::Began);
    pointerUp =
        Input::GetMouseButtonUp(0) || (touched && (phase == TouchPhase::Ended || phase == TouchPhase::Canceled));
}

}  // namespace VadevFramework
