#pragma once

#include <memory>

#include "framework/events/EventRegisterHelper.h"
#include "media/settings/IVideoPlayerModel.h"
#include "media/video/VideoPlayerListRow.h"

namespace Nimbo {

// A row of the player's audio-track list, labelled with the language
// table's "Track" and its index + 1. A tap on a row that is not the
// choice shows it chosen and sends OnSelectAudioTracker with its index;
// OnSelectAudioTracker without parameters redraws it against the model's
// AudioTrackIndex. It listens while active. Main thread only.
class AudioItemRender : public VideoPlayerListRow {
public:
    static void RegistComponentType();

    void Render();
    void OnSelectAudioTracker(int key, const Engine::ObjectArray& param);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTapRow() override;

private:
    std::shared_ptr<IVideoPlayerModel> m_Model;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
