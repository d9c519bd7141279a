/*
 * Looks up the prompt's parts by path, fills in the localised texts once at creation and forwards
 * the two button taps to the presenter. All four language blocks receive the same text, so the
 * presenter's choice among them decides which block shows, not what it says. A part that isn't
 * found is skipped, and the rest of the prompt still works.
 */
#include "shell/tips/PromptInfoView.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"

namespace Nimbo {
namespace {

using VadevFramework::TDLanguageTable;

void SetText(const Engine::Ref<Engine::Text>& part, const std::string& text) {
    if (part) part->SetText(text);
}

}  // namespace

void PromptInfoView::OnCreate() {
    m_DocTxt_CN = FindPart<Engine::CanvasGroup>("PnlMain/BG/DocTxt_CN");
    m_DocTxt_EN = FindPart<Engine::CanvasGroup>("PnlMain/BG/DocTxt_EN");
    m_DocTxt_JP = FindPart<Engine::CanvasGroup>("PnlMain/BG/DocTxt_JP");
    m_DocTxt_DE = FindPart<Engine::CanvasGroup>("PnlMain/BG/DocTxt_DE");
    m_UseButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BG/UseButton");
    m_CancelButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BG/CancelButton");

    SetText(FindPart<Engine::Text>("PnlMain/BG/TitleTxt"), TDLanguageTable::Get("SpaceMode"));
    SetText(FindPart<Engine::Text>("PnlMain/BG/UseButton/Text"), TDLanguageTable::Get("StartUse"));
    SetText(FindPart<Engine::Text>("PnlMain/BG/CancelButton/Text"), TDLanguageTable::Get("Cancel"));
    std::string doc = TDLanguageTable::Get("PromptInfoDoc");
    std::replace(doc.begin(), doc.end(), '#', ' ');
    // These are the same four objects looked up above as canvas groups; here their text component
    // is wanted.
    for (const char* path :
         {"PnlMain/BG/DocTxt_CN", "PnlMain/BG/DocTxt_EN", "PnlMain/BG/DocTxt_JP", "PnlMain/BG/DocTxt_DE"})
        SetText(FindPart<Engine::Text>(path), doc);
    if (m_UseButton)
        m_UseButton->m_TapEvent = [this] {
            // The presenter is looked up at the tap, not when the handler is set, so a tap without
            // one does nothing.
            if (m_Presenter) m_Presenter->OnFinish();
        };
    if (m_CancelButton)
        m_CancelButton->m_TapEvent = [this] {
            if (m_Presenter) m_Presenter->OnCancel();
        };
}

}  // namespace Nimbo
