/*
 * Fills in the screen's texts, finds its buttons and markers, and keeps the choice of sex. Taps
 * and SetMaleSelect both go through Mark, so the markers and the two flags change together.
 */
#include "avatar/editor/sexchoose/AvatarSexChooseView.h"

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"

namespace Nimbo {

void AvatarSexChooseView::SetText(const char* path, const char* key) {
    // A path that finds no text is skipped.
    if (Engine::Text* text = FindPart<Engine::Text>(path).Get())
        text->SetText(VadevFramework::TDLanguageTable::Get(key));
}

void AvatarSexChooseView::OnCreate() {
    SetText("PnlMain/Title", "AvatarSexChooseTitle");
    SetText("PnlMain/BtnMale/Text", "AvatarMale");
    SetText("PnlMain/BtnFemale/Text", "AvatarFemale");
    SetText("PnlMain/BtnDefine/Text", "AvatarDefine");
    m_BtnMale = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BtnMale");
    m_BtnFemale = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BtnFemale");
    m_BtnDefine = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BtnDefine");
    // The marker sits on the same object as the tap button, so each sex button's path is looked up
    // once for either component.
    m_BtnMaleEvent = FindPart<AvatarUIOnHoverEvent>("PnlMain/BtnMale");
    m_BtnFemaleEvent = FindPart<AvatarUIOnHoverEvent>("PnlMain/BtnFemale");
    if (VadevFramework::UIOnHoverTap* male = m_BtnMale.Get())
        male->SetTapEvent([this] {
            // Marking comes first so that the presenter, when called, already reads the new
            // choice.
            Mark(true);
            if (m_Presenter) m_Presenter->BtnMaleClick();
        });
    if (VadevFramework::UIOnHoverTap* female = m_BtnFemale.Get())
        female->SetTapEvent([this] {
            Mark(false);
            if (m_Presenter) m_Presenter->BtnFemaleClick();
        });
    if (VadevFramework::UIOnHoverTap* define = m_BtnDefine.Get())
        define->SetTapEvent([this] {
            if (m_Presenter) m_Presenter->BtnDefineClick();
        });
}

void AvatarSexChooseView::Mark(bool male) {
    if (AvatarUIOnHoverEvent* marker = m_BtnMaleEvent.Get()) marker->SetFontAndImageSelect(male);
    if (AvatarUIOnHoverEvent* marker = m_BtnFemaleEvent.Get()) marker->SetFontAndImageSelect(!male);
    // The flags are set even if a marker is missing, and exactly one of them is true, which
    // BtnDefineClick uses to pick the sex.
    isMaleSelect = male;
    isFemaleSelect = !male;
}

// IsFemale is asked only when there is a figure; with no figure, male is marked.
void AvatarSexChooseView::SetMaleSelect(const IAvatarModel& model) { Mark(!(model.AvatarInfo() && model.IsFemale())); }

}  // namespace Nimbo
