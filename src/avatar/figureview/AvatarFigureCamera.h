#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
}

namespace Nimbo {

// On the figure's camera object: draws that camera into its texture once a
// frame, after every Update, while the camera is on, so that the figure
// screen's picture follows the figure's turns, framings and mouth. Main
// thread only.
class AvatarFigureCamera : public Engine::MonoBehaviour {
protected:
    void LateUpdate() override;

private:
    // The object's camera, looked up once (and again only once it is gone).
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Nimbo
