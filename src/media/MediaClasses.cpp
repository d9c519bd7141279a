#include "media/MediaClasses.h"

#include "framework/core/Container.h"
#include "media/ScreenCaptureFront.h"
#include "media/capture/Record.h"
#include "media/files/FileManagerModel.h"
#include "media/player/IJKMediaPlayPauseResume.h"
#include "media/player/IJKMediaPlayer.h"
#include "media/player/PlayerRender.h"
#include "media/settings/VideoPlayerModel.h"
#include "media/video/AudioItemRender.h"
#include "media/video/CinemaCommand.h"
#include "media/video/IJKPlayerSubTitleText.h"
#include "media/video/SubTitleItemRender.h"
#include "media/video/VideoPlayerPresenter.h"
#include "media/video/VideoPlayerView.h"
#include "media/video/VideoPlayerViewSettingNode.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void MediaClasses::Provide() {
    VadevFramework::Container::Regist<IScreenCapture, ScreenCaptureFront>();
    Record::RegistComponentType();
    Quorvel::IJKPlayerOrrin::IJKMediaPlayer::RegistComponentType();
    Quorvel::IJKPlayerOrrin::UIPlayerRender::RegistComponentType();
    Quorvel::IJKPlayerOrrin::MeshPlayerRender::RegistComponentType();
    IJKMediaPlayPauseResume::RegistComponentType();
    VadevFramework::Container::RegistSingleton<IFileManagerModel, FileManagerModel>();
    VadevFramework::Container::RegistSingleton<IVideoPlayerModel, VideoPlayerModel>();
    RegistryTable::Provide<VadevFramework::IView, VideoPlayerView>("VideoPlayerView");
    RegistryTable::Provide<IVideoPlayerPresenter, VideoPlayerPresenter>("VideoPlayerPresenter");
    VideoPlayerViewSettingNode::RegistComponentType();
    IJKPlayerSubTitleText::RegistComponentType();
    SubTitleItemRender::RegistComponentType();
    AudioItemRender::RegistComponentType();
    RegistryTable::Provide<ICommand, CinemaCommand>("CinemaCommand");
}

}  // namespace Nimbo
