/*
 * Finds the page's parts by path once, at creation, writes the table texts into three labels and
 * keeps only the button and the groups the presenter needs.
 */
#include "voice/help/VoiceWordView.h"

#include <string>

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"

namespace Nimbo {
namespace {

void SetTableText(const Engine::Ref<Engine::Text>& text, const char* key) {
    // A label the template lacks is skipped, without a table lookup.
    if (text) text->SetText(VadevFramework::TDLanguageTable::Get(key));
}

}  // namespace

void VoiceWordView::OnCreate() {
    SetTableText(FindPart<Engine::Text>("PnlMain/BG/VoiceWordTitle"), "Voice Commands");
    SetTableText(FindPart<Engine::Text>("PnlMain/BG/VoiceWordDoc_CN"), "Voice Commands Doc");
    SetTableText(FindPart<Engine::Text>("PnlMain/BG/VoiceWordDoc_US"), "Voice Commands Doc");
    m_BackButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BG/BackButton");
    // The same objects as the two document labels above; here their canvas groups are taken, which
    // the presenter shows or hides.
    m_VoiceWordDoc_CN = FindPart<Engine::CanvasGroup>("PnlMain/BG/VoiceWordDoc_CN");
    m_VoiceWordDoc_US = FindPart<Engine::CanvasGroup>("PnlMain/BG/VoiceWordDoc_US");
    m_WordCN = FindPart<Engine::CanvasGroup>("PnlMain/BG/Word_CN");
    m_WordUS = FindPart<Engine::CanvasGroup>("PnlMain/BG/Word_US");
}

}  // namespace Nimbo
