#include "voice/help/VoiceWordView.h"

#include <string>

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/TransformExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::TransformExtends;

void SetTableText(Engine::Transform* root, const char* path, const char* key) {
    if (Engine::Text* text = TransformExtends::Find<Engine::Text>(root, path))
        text->SetText(VadevFramework::TDLanguageTable::Get(key));
}

template <class T>
Engine::Ref<T> FindPart(Engine::Transform* root, const char* path) {
    return Engine::Ref<T>(TransformExtends::Find<T>(root, path));
}

}  // namespace

void VoiceWordView::OnCreate() {
    Engine::Transform* root = Root();
    SetTableText(root, "PnlMain/BG/VoiceWordTitle", "Voice Commands");
    SetTableText(root, "PnlMain/BG/VoiceWordDoc_CN", "Voice Commands Doc");
    SetTableText(root, "PnlMain/BG/VoiceWordDoc_US", "Voice Commands Doc");
    m_BackButton = FindPart<VadevFramework::UIOnHoverTap>(root, "PnlMain/BG/BackButton");
    m_VoiceWordDoc_CN = FindPart<Engine::CanvasGroup>(root, "PnlMain/BG/VoiceWordDoc_CN");
    m_VoiceWordDoc_US = FindPart<Engine::CanvasGroup>(root, "PnlMain/BG/VoiceWordDoc_US");
    m_WordCN = FindPart<Engine::CanvasGroup>(root, "PnlMain/BG/Word_CN");
    m_WordUS = FindPart<Engine::CanvasGroup>(root, "PnlMain/BG/Word_US");
}

}  // namespace Nimbo
