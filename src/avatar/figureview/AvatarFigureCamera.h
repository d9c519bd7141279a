#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// On the figure's camera object: draws that camera into its texture once a
// frame, after every Update, while the camera is on, so that the figure
// screen's picture follows the figure's turns, framings and mouth. Main
// thread only.
class AvatarFigureCamera : public Engine::MonoBehaviour {
protected:
    void LateUpdate() override;
};

}  // namespace Nimbo
