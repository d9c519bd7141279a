/*
 * Connects the editing frame's template to its presenter. OnCreate finds the parts by path, routes
 * each button's tap to a presenter method and fills the fixed texts; afterwards the presenter
 * changes the colour tab's visibility and the sex label through this view.
 */
#include "avatar/editing/AvatarFaceChooseMainView.h"

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {

void AvatarFaceChooseMainView::SetText(const char* path, const char* key) {
    // A path without a Text part is skipped. The key is looked up at the call, so a label changes
    // only when SetText runs again.
    if (Engine::Text* text = FindPart<Engine::Text>(path).Get())
        text->SetText(VadevFramework::TDLanguageTable::Get(key));
}

Engine::Ref<VadevFramework::UIOnHoverTap> AvatarFaceChooseMainView::Button(
    const char* path, void (IAvatarFaceChooseMainPresenter::*action)()) {
    auto button = FindPart<VadevFramework::UIOnHoverTap>(path);
    if (VadevFramework::UIOnHoverTap* tap = button.Get())
        tap->SetTapEvent([this, action] {
            // The presenter is read at the tap, not when the button is bound, so a tap while there
            // is none does nothing.
            if (m_Presenter) ((*m_Presenter).*action)();
        });
    return button;
}

void AvatarFaceChooseMainView::OnCreate() {
    using P = IAvatarFaceChooseMainPresenter;
    m_BtnFace = Button("BtnFaceChoose", &P::OnBtnFace);
    // The button and its marker sit on the same object, hence the repeated path; the style and
    // colour tabs also have a CanvasGroup there.
    m_FaceTable = FindPart<AvatarUIOnHoverEvent>("BtnFaceChoose");
    m_BtnClothes = Button("BtnClothesChoose", &P::OnBtnClothes);
    m_ClothesTable = FindPart<AvatarUIOnHoverEvent>("BtnClothesChoose");
    m_BtnSave = Button("BtnSave", &P::OnBtnSave);
    m_BtnSex = Button("BtnSex", &P::OnBtnSex);
    m_BtnStyle = Button("ChildPanel/StyleChoose", &P::OnBtnStyle);
    m_StyleTable = FindPart<AvatarUIOnHoverEvent>("ChildPanel/StyleChoose");
    m_StyleCanvas = FindPart<Engine::CanvasGroup>("ChildPanel/StyleChoose");
    m_BtnColor = Button("ChildPanel/ColorChoose", &P::OnBtnColor);
    m_ColorTable = FindPart<AvatarUIOnHoverEvent>("ChildPanel/ColorChoose");
    m_ColorCanvas = FindPart<Engine::CanvasGroup>("ChildPanel/ColorChoose");
    SetText("Text", "AvatarEdit");
    SetText("BtnSave/Text", "AvatarSave");
    SetText("ChildPanel/StyleChoose/Text", "AvatarStyle");
    SetText("ChildPanel/ColorChoose/Text", "AvatarColor");
}

void AvatarFaceChooseMainView::ShowColorTab(bool show) {
    VadevFramework::CanvasGroupExtends::SetActive(m_ColorCanvas.Get(), show);
}

bool AvatarFaceChooseMainView::ColorTabShown() const {
    return VadevFramework::CanvasGroupExtends::IsActive(m_ColorCanvas.Get());
}

void AvatarFaceChooseMainView::SetSexTxt(const IAvatarModel& model) {
    // The && is evaluated before the choice: with no avatar info IsFemale is not asked and the
    // label is "AvatarMale".
    SetText("BtnSex/Text", model.AvatarInfo() && model.IsFemale() ? "AvatarFemale" : "AvatarMale");
}

}  // namespace Nimbo
