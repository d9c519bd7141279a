#pragma once

#include <vector>

#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The figure's twelve parts as the part list shows them: eight face parts,
// then four clothes parts, in the list's order.
enum class AvatarFigurePart {
    Eye,
    Nose,
    Mouth,
    FaceShape,
    Ear,
    Eyebrow,
    Hair,
    Beard,
    Glass,
    Upperclothes,
    Pants,
    Shoes
};
inline constexpr int kAvatarFigurePartCount = 12;

// The part list (view 52) as its presenter drives it: each part's marker,
// the markers of each list in the template's order, the two lists, the face
// list's scroll position and arrows, and the beard button's group.
class IAvatarFaceChooseView : public virtual VadevFramework::IView {
public:
    // Null when the template lacks it.
    virtual AvatarUIOnHoverEvent* PartTable(AvatarFigurePart part) const = 0;
    virtual const std::vector<Engine::Ref<AvatarUIOnHoverEvent>>& AvatarsEvent() const = 0;
    virtual const std::vector<Engine::Ref<AvatarUIOnHoverEvent>>& AvatarsClothesEvent() const = 0;
    virtual void ShowLists(bool face) = 0;
    virtual void SetFaceContentY(float y) = 0;
    virtual void ShowArrows(bool up, bool down) = 0;
    virtual void ShowBeard(bool show) = 0;
};

// The part list's fourteen buttons: the twelve parts and the two arrows.
class IAvatarFaceChoosePresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnBtnPart(AvatarFigurePart part) = 0;
    virtual void OnBtnItemUp() = 0;
    virtual void OnBtnItemDown() = 0;
};

}  // namespace Nimbo
