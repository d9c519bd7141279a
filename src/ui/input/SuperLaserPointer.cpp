#include "ui/input/SuperLaserPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "ui/input/LaserBeam.h"

namespace VadevFramework {

using namespace Engine;

void SuperLaserPointer::Awake() {
    GameObject* beam = GameObject::Find("LaserBeam");
    if (!beam) return;
    m_LaserBeamTransform = Ref<Transform>(beam->transform());
    m_Dot = Ref<Transform>(beam->transform()->Find(LaserBeam::kDotName));
    if (Transform* dot = m_Dot.Get()) {
        m_DotRender = Ref<SpriteRenderer>(dot->gameObject()->GetComponent<SpriteRenderer>());
        if (SpriteRenderer* sprite = m_DotRender.Get()) sprite->SetSortingOrder(m_DotSortingOrder);
        m_DefaultScale = dot->localScale();
    }
    if (Transform* line = beam->transform()->Find(LaserBeam::kBeamName)) {
        m_RayRender = Ref<LineRenderer>(line->gameObject()->GetComponent<LineRenderer>());
        if (LineRenderer* renderer = m_RayRender.Get()) renderer->SetSortingOrder(m_LineSortingOrder);
    }
    SetRayActive(false);
}

void SuperLaserPointer::OnPointerEnter(RaycastResult hit, GameObject* interactive) {
    if (interactive && EnterAction) EnterAction(hit.worldPosition);
}

void SuperLaserPointer::OnPointerHover(RaycastResult hit, GameObject* interactive) {
    if (interactive && HoverAction) HoverAction(hit.worldPosition);
}

void SuperLaserPointer::OnPointerExit(GameObject* /*previous*/) {
    if (ExitAction) ExitAction();
}

void SuperLaserPointer::SetObjectActive(Transform* t, bool active) {
    if (t) t->gameObject()->SetActive(active);
}

void SuperLaserPointer::SetLaserBeamActive(bool active) { SetObjectActive(m_LaserBeamTransform.Get(), active); }

void SuperLaserPointer::SetDotActive(bool active) { SetObjectActive(m_Dot.Get(), active); }

void SuperLaserPointer::SetRayActive(bool active) {
    LineRenderer* line = m_RayRender.Get();
    SetObjectActive(line ? line->transform() : nullptr, active);
}

}  // namespace VadevFramework
