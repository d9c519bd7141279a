#pragma once

#include "ui/input/JoyStickHandle.h"
#include "ui/threedof/TouchRotate.h"

namespace VadevFramework {

// The touch-pad control with a game controller: the stick turns the laser
// (its axes times the frame time times 700, without speed shaping) and the
// buttons tap, go back and go home (JoyStickHandle). A stick move is a touch
// (OnTouchStart and OnTouchUp of the touch pad are raised at its start and
// end); touch-pad gestures are ignored while the stick is off rest. Main
// thread only.
class RayRotate : public TouchRotate {
public:
    RayRotate() = default;

    void OnTouchStart() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnTouchStart2Fingers() override;

    const JoyStickHandle& JoyHandle() const { return m_JoyHandle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnMoveStart();
    void OnMove();
    void OnMoveUp();

    JoyStickHandle m_JoyHandle;
};

}  // namespace VadevFramework
