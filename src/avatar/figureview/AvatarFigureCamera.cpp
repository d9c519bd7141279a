#include "avatar/figureview/AvatarFigureCamera.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"

namespace Nimbo {

void AvatarFigureCamera::LateUpdate() {
    if (!m_Camera) m_Camera = Engine::Ref<Engine::Camera>(gameObject()->GetComponent<Engine::Camera>());
    Engine::Camera* camera = m_Camera.Get();
    if (camera && camera->isActiveAndEnabled()) (void)camera->Render();
}

}  // namespace Nimbo
