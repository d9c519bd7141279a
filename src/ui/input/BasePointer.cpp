/*
 * Connects a pointer visual to the static notices of SuperPointerListener, one IPointer method per
 * notice. OnEnable and OnDisable mirror each other, so a notice added to one needs its counterpart
 * in the other.
 */
#include "ui/input/BasePointer.h"

#include "ui/input/SuperPointerListener.h"

namespace VadevFramework {
namespace {

using Hit = SuperPointerListener::HitNotice::Callback;
using Exit = SuperPointerListener::ExitNotice::Callback;

}  // namespace

void BasePointer::OnEnable() {
    // The methods are bound through IPointer, so the virtual call reaches the subclass's override.
    SuperPointerListener::OnPointerEnterEvent.Add(Hit::Bind<&IPointer::OnPointerEnter>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerHoverEvent.Add(Hit::Bind<&IPointer::OnPointerHover>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerExitEvent.Add(Exit::Bind<&IPointer::OnPointerExit>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerDownEvent.Add(Hit::Bind<&IPointer::OnPointerDown>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerUpEvent.Add(Hit::Bind<&IPointer::OnPointerUp>(static_cast<IPointer*>(this)));
}

void BasePointer::OnDisable() {
    // Remove receives a newly bound callback, not a stored one, so it must name the same method
    // and the same IPointer pointer that OnEnable passed to Add.
    SuperPointerListener::OnPointerEnterEvent.Remove(
        Hit::Bind<&IPointer::OnPointerEnter>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerHoverEvent.Remove(
        Hit::Bind<&IPointer::OnPointerHover>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerExitEvent.Remove(Exit::Bind<&IPointer::OnPointerExit>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerDownEvent.Remove(Hit::Bind<&IPointer::OnPointerDown>(static_cast<IPointer*>(this)));
    SuperPointerListener::OnPointerUpEvent.Remove(Hit::Bind<&IPointer::OnPointerUp>(static_cast<IPointer*>(this)));
}

}  // namespace VadevFramework
