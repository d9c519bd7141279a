#pragma once

#include <array>
#include <vector>

#include "avatar/partlist/IAvatarFaceChooseView.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Transform.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The part list (view 52), from the template "AvatarFaceChooseView" of
// "AssetBundle/avatarfacechooseview.assetbundle": the face list
// "FaceChildPanel" and the clothes list "ClothesChildPanel", each a
// "Viewport/Content" of part buttons carrying their inner-image markers
// (face rows 79 units apart, five rows in view), and the arrows "BtnItemUp"
// and "BtnItemDown" that scroll the face list. Each button tells the
// presenter. Main thread only.
class AvatarFaceChooseView : public VadevFramework::ViewBase<IAvatarFaceChoosePresenter>, public IAvatarFaceChooseView {
public:
    AvatarUIOnHoverEvent* PartTable(AvatarFigurePart part) const override;
    const std::vector<Engine::Ref<AvatarUIOnHoverEvent>>& AvatarsEvent() const override { return avatarsEvent; }
    const std::vector<Engine::Ref<AvatarUIOnHoverEvent>>& AvatarsClothesEvent() const override {
        return avatarsClothesEvent;
    }
    void ShowLists(bool face) override;
    void SetFaceContentY(float y) override;
    void ShowArrows(bool up, bool down) override;
    void ShowBeard(bool show) override;

    VadevFramework::UIOnHoverTap* PartButton(AvatarFigurePart part) const;
    VadevFramework::UIOnHoverTap* BtnItemUp() const { return m_BtnItemUp.Get(); }
    VadevFramework::UIOnHoverTap* BtnItemDown() const { return m_BtnItemDown.Get(); }
    bool FaceListShown() const;
    bool ClothesListShown() const;
    bool BeardShown() const;
    // (up, down) shown.
    std::array<bool, 2> ArrowsShown() const;
    float FaceContentY() const;

protected:
    void OnCreate() override;

private:
    std::vector<Engine::Ref<AvatarUIOnHoverEvent>> MarkersUnder(const char* path);

    std::array<Engine::Ref<VadevFramework::UIOnHoverTap>, kAvatarFigurePartCount> m_PartButtons;
    std::array<Engine::Ref<AvatarUIOnHoverEvent>, kAvatarFigurePartCount> m_PartTables;
    Engine::Ref<Engine::CanvasGroup> m_BtnBearCanvas;
    Engine::Ref<Engine::CanvasGroup> m_FaceChildPanel;
    Engine::Ref<Engine::CanvasGroup> m_ClothesChildPanel;
    std::vector<Engine::Ref<AvatarUIOnHoverEvent>> avatarsEvent;
    std::vector<Engine::Ref<AvatarUIOnHoverEvent>> avatarsClothesEvent;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnItemUp;
    Engine::Ref<Engine::CanvasGroup> m_BtnItemUpCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnItemDown;
    Engine::Ref<Engine::CanvasGroup> m_BtnItemDownCanvas;
    Engine::Ref<Engine::Transform> m_FaceTrans;
    Engine::Ref<Engine::Transform> m_ClothesTrans;
};

}  // namespace Nimbo
