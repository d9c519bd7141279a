#include "avatar/figureview/AvatarFigureCamera.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"

namespace Nimbo {

void AvatarFigureCamera::LateUpdate() {
    Engine::Camera* camera = gameObject()->GetComponent<Engine::Camera>();
    if (camera && camera->isActiveAndEnabled()) (void)camera->Render();
}

}  // namespace Nimbo
