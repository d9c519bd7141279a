/*
 * Passes one preset angle to a controller on the same object; without a controller there the call
 * changes nothing.
 */
#include "ui/curved/CanvasCurvedSetupper.h"

#include "ui/curved/SuperCurvedController.h"

namespace VadevFramework {

void CanvasCurvedSetupper::Setup(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Angle.size()) return;
    if (auto* controller = GetComponent<SuperCurvedController>())
        controller->SetAngle(m_Angle[static_cast<size_t>(index)]);
}

}  // namespace VadevFramework
