/*
 * Makes the pointer controls and the root recentre known by name to templates. TouchRotate comes
 * first with its m_DeltaSpeed field, and RayRotate, which derives from it in C++, is registered
 * with that name beside its own.
 */
#include "ui/threedof/ThreeDofComponentRegister.h"

#include "engine/core/ComponentTypes.h"
#include "ui/threedof/RayRotate.h"
#include "ui/threedof/ThreeDofResetRoot.h"
#include "ui/threedof/ThreeDofRotate.h"
#include "ui/threedof/TouchRotate.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void ThreeDofComponentRegister::RegistAll() {
    ComponentTypes::Register<TouchRotate>("TouchRotate").Field("m_DeltaSpeed", &TouchRotate::m_DeltaSpeed);
    ComponentTypes::Register<RayRotate>("RayRotate", "TouchRotate");
    ComponentTypes::Register<ThreeDofRotate>("ThreeDofRotate");
    ComponentTypes::Register<ThreeDofResetRoot>("ThreeDofResetRoot");
}

}  // namespace VadevFramework
