#include "shell/tips/PromptInfoView.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"

namespace Nimbo {
namespace {

using VadevFramework::TDLanguageTable;

void SetText(Engine::Transform* root, const char* path, const std::string& text) {
    root->Find(path)->GetComponent<Engine::Text>()->SetText(text);
}

}  // namespace

void PromptInfoView::OnCreate() {
    Engine::Transform* root = Root();
    auto group = [root](const char* path) { return root->Find(path)->GetComponent<Engine::CanvasGroup>(); };
    m_DocTxt_CN = group("PnlMain/BG/DocTxt_CN");
    m_DocTxt_EN = group("PnlMain/BG/DocTxt_EN");
    m_DocTxt_JP = group("PnlMain/BG/DocTxt_JP");
    m_DocTxt_DE = group("PnlMain/BG/DocTxt_DE");
    m_UseButton = root->Find("PnlMain/BG/UseButton")->GetComponent<VadevFramework::UIOnHoverTap>();
    m_CancelButton = root->Find("PnlMain/BG/CancelButton")->GetComponent<VadevFramework::UIOnHoverTap>();

    SetText(root, "PnlMain/BG/TitleTxt", TDLanguageTable::Get("SpaceMode"));
    SetText(root, "PnlMain/BG/UseButton/Text", TDLanguageTable::Get("StartUse"));
    SetText(root, "PnlMain/BG/CancelButton/Text", TDLanguageTable::Get("Cancel"));
    std::string doc = TDLanguageTable::Get("PromptInfoDoc");
    std::replace(doc.begin(), doc.end(), '#', ' ');
    for (auto* docGroup : {m_DocTxt_CN, m_DocTxt_EN, m_DocTxt_JP, m_DocTxt_DE})
        docGroup->GetComponent<Engine::Text>()->SetText(doc);
    m_UseButton->m_TapEvent = [this] {
        if (m_Presenter) m_Presenter->OnFinish();
    };
    m_CancelButton->m_TapEvent = [this] {
        if (m_Presenter) m_Presenter->OnCancel();
    };
}

}  // namespace Nimbo
