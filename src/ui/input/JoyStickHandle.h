#pragma once

#include "engine/canvas/CallbackEvent.h"

namespace VadevFramework {

// The game controller's stick and buttons, read once a frame (OnUpdate):
// the stick's axes times the frame time raise OnJoyStickMoveStart when it
// leaves rest, OnJoySitckMove every further frame it is off rest, and
// OnJoyStickMoveUp once when it comes back. Button 0, 7, 8 or the right
// Shift key taps (view event JoyClick and the touch pad's OnSimpleTap when
// it has subscribers; the pointer-ray OnSimpleTap always); button 1 or the
// left Shift key is the back key, the left Alt key the home key. Main
// thread only.
class JoyStickHandle {
public:
    static constexpr const char* m_HorKey = "Horizontal";
    static constexpr const char* m_VerKey = "Vertical";

    void OnUpdate();
    float Horizontal() const { return m_Horizontal; }
    float Vertical() const { return m_Vertical; }
    // The stick is off rest this frame.
    bool GetJoyStickActive() const { return m_Horizontal != 0 || m_Vertical != 0; }

    Engine::CallbackEvent<> OnJoyStickMoveStart;
    Engine::CallbackEvent<> OnJoySitckMove;
    Engine::CallbackEvent<> OnJoyStickMoveUp;

private:
    void ReadButtons() const;

    float m_Horizontal = 0;
    float m_Vertical = 0;
    bool m_Active = false;
};

}  // namespace VadevFramework
