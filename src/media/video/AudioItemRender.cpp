/*
 * Draws and refreshes one audio-track row. Render takes the model and marks the row, a tap
 * announces the row's index, and the message without parameters makes the row compare itself with
 * the model again.
 */
#include "media/video/AudioItemRender.h"

#include <string>

#include "engine/core/ComponentTypes.h"
#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"

namespace Nimbo {

using VadevFramework::ViewEventID;

void AudioItemRender::RegistComponentType() { Engine::ComponentTypes::Register<AudioItemRender>("AudioItemRender"); }

void AudioItemRender::OnEnable() {
    m_Listeners.Register(ViewEventID::OnSelectAudioTracker,
                         VadevFramework::OnEvent::Bind<&AudioItemRender::OnSelectAudioTracker>(this));
}

void AudioItemRender::OnDisable() { m_Listeners.UnRegisterAll(); }

// Needs the index from Setup, which is -1 before it. Index 0 is labelled with a 1.
void AudioItemRender::Render() {
    m_Model = VadevFramework::Container::Resolve<IVideoPlayerModel>();
    SetNormalSprite(m_Model && m_Model->AudioTrackIndex() == Index());
    SetLabel(VadevFramework::TDLanguageTable::Get("Track") + std::to_string(Index() + 1));
}

void AudioItemRender::OnTapRow() {
    if (IsChosen()) return;
    SetChosen(true);
    VadevFramework::EventSystemManager::Instance().Send(ViewEventID::OnSelectAudioTracker, {Index()});
}

void AudioItemRender::OnSelectAudioTracker(int, const Engine::ObjectArray& param) {
    // A message that carries an index is a row's tap, not a changed choice, so it redraws nothing;
    // before Render there is no model to compare with.
    if (!param.empty() || !m_Model) return;
    const bool chosen = m_Model->AudioTrackIndex() == Index();
    SetNormalSprite(chosen);
    ShowSprite(chosen || m_Hover ? 0 : 1);
}

}  // namespace Nimbo
