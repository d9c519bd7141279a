/*
 * Binds the type and setting names that templates use to the component classes. A setting goes
 * either through a getter and setter pair or straight into a public field, so the strings here are
 * the keys a template must match.
 */
#include "ui/curved/CurvedComponentRegister.h"

#include "engine/base/JsonGlm.h"
#include "engine/core/ComponentTypes.h"
#include "ui/curved/CanvasCurvedSetupper.h"
#include "ui/curved/CanvasTransformSetupper.h"
#include "ui/curved/SuperArculaVertexEffect.h"
#include "ui/curved/SuperCurvedController.h"
#include "ui/curved/SuperCurvedGraphicRaycaster.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void CurvedComponentRegister::RegistAll() {
    ComponentTypes::Register<SuperCurvedGraphicRaycaster>("SuperCurvedGraphicRaycaster");
    // These setters only store their value. The cached radius and the collider follow when Refresh
    // and CreateCollider run, as they do in Start.
    ComponentTypes::Register<SuperCurvedController>("SuperCurvedController")
        .Property("angle", &SuperCurvedController::Angle, &SuperCurvedController::SetAngle)
        .Property("quality", &SuperCurvedController::Quality, &SuperCurvedController::SetQuality)
        .Property("collider", &SuperCurvedController::ColliderAllowed, &SuperCurvedController::SetColliderAllowed)
        .Property("baseCircleSegments", &SuperCurvedController::BaseCircleSegments,
                  &SuperCurvedController::SetBaseCircleSegments);
    // A plain field: writing it marks nothing dirty, so a later change shows at the next
    // subdivision.
    ComponentTypes::Register<SuperArculaVertexEffect>("SuperArculaVertexEffect")
        .Field("DoNotTesselate", &SuperArculaVertexEffect::DoNotTesselate);
    ComponentTypes::Register<CanvasCurvedSetupper>("CanvasCurvedSetupper")
        .Field("m_Angle", &CanvasCurvedSetupper::m_Angle);
    ComponentTypes::Register<CanvasTransformSetupper>("CanvasTransformSetupper")
        .Field("m_Position", &CanvasTransformSetupper::m_Position)
        .Field("m_Rotation", &CanvasTransformSetupper::m_Rotation)
        .Field("m_Scale", &CanvasTransformSetupper::m_Scale);
}

}  // namespace VadevFramework
