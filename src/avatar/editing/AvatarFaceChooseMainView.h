#pragma once

#include "avatar/editing/IAvatarFaceChooseMainView.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The editing frame (view 53), from the template "AvatarFaceChooseMainView"
// of "AssetBundle/avatarfacechoosemainview.assetbundle": the title "Text",
// the face and clothes tabs "BtnFaceChoose" and "BtnClothesChoose" (picture
// markers), the style and colour tabs "ChildPanel/StyleChoose" and
// "ChildPanel/ColorChoose" (font markers; the colour tab has its group),
// the sex button "BtnSex" and the save button "BtnSave". Texts are set when
// it is created; each button tells the presenter. Main thread only.
class AvatarFaceChooseMainView : public VadevFramework::ViewBase<IAvatarFaceChooseMainPresenter>,
                                 public IAvatarFaceChooseMainView {
public:
    AvatarUIOnHoverEvent* FaceTable() const override { return m_FaceTable.Get(); }
    AvatarUIOnHoverEvent* ClothesTable() const override { return m_ClothesTable.Get(); }
    AvatarUIOnHoverEvent* StyleTable() const override { return m_StyleTable.Get(); }
    AvatarUIOnHoverEvent* ColorTable() const override { return m_ColorTable.Get(); }
    void ShowColorTab(bool show) override;
    void SetSexTxt(const IAvatarModel& model) override;

    VadevFramework::UIOnHoverTap* BtnFace() const { return m_BtnFace.Get(); }
    VadevFramework::UIOnHoverTap* BtnClothes() const { return m_BtnClothes.Get(); }
    VadevFramework::UIOnHoverTap* BtnSave() const { return m_BtnSave.Get(); }
    VadevFramework::UIOnHoverTap* BtnSex() const { return m_BtnSex.Get(); }
    VadevFramework::UIOnHoverTap* BtnStyle() const { return m_BtnStyle.Get(); }
    VadevFramework::UIOnHoverTap* BtnColor() const { return m_BtnColor.Get(); }
    bool ColorTabShown() const;

protected:
    void OnCreate() override;

private:
    void SetText(const char* path, const char* key);
    Engine::Ref<VadevFramework::UIOnHoverTap> Button(const char* path,
                                                     void (IAvatarFaceChooseMainPresenter::*action)());

    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnFace;
    Engine::Ref<AvatarUIOnHoverEvent> m_FaceTable;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnClothes;
    Engine::Ref<AvatarUIOnHoverEvent> m_ClothesTable;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnSave;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnSex;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnStyle;
    Engine::Ref<AvatarUIOnHoverEvent> m_StyleTable;
    Engine::Ref<Engine::CanvasGroup> m_StyleCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnColor;
    Engine::Ref<AvatarUIOnHoverEvent> m_ColorTable;
    Engine::Ref<Engine::CanvasGroup> m_ColorCanvas;
};

}  // namespace Nimbo
