/*
 * Ties the media feature's classes to the interfaces and names by which they are asked for. Three
 * kinds of registration are mixed: container entries found by interface alone, component types
 * that register themselves, and registry entries found by interface and name. One command also
 * goes to the command factory with a builder of its own.
 */
#include "media/MediaClasses.h"

#include "framework/core/Container.h"
#include "media/ScreenCaptureFront.h"
#include "media/capture/Record.h"
#include "media/filemanager/FileManagerCommand.h"
#include "media/filemanager/FileManagerPresenter.h"
#include "media/filemanager/FileManagerView.h"
#include "media/files/FileManagerModel.h"
#include "media/lists/PhotoListCommand.h"
#include "media/lists/PhotoListModel.h"
#include "media/lists/PhotoListPresenter.h"
#include "media/lists/PhotoListView.h"
#include "media/lists/VideoListCommand.h"
#include "media/lists/VideoListPresenter.h"
#include "media/lists/VideoListView.h"
#include "media/photos/PhotoModel.h"
#include "media/photos/PhotoPresenter.h"
#include "media/photos/PhotoView.h"
#include "media/player/IJKMediaPlayPauseResume.h"
#include "media/player/IJKMediaPlayer.h"
#include "media/player/PlayerRender.h"
#include "media/reflection/PlaneReflection.h"
#include "media/settings/VideoPlayerModel.h"
#include "media/video/AudioItemRender.h"
#include "media/video/CinemaCommand.h"
#include "media/video/IJKPlayerSubTitleText.h"
#include "media/video/SubTitleItemRender.h"
#include "media/video/VideoPlayerPresenter.h"
#include "media/video/VideoPlayerView.h"
#include "media/video/VideoPlayerViewSettingNode.h"
#include "shell/commands/CommandFactory.h"
#include "shell/registry/RegistryTable.h"
#include "ui/views/IView.h"

namespace Nimbo {

void MediaClasses::Provide() {
    // Registered with Regist and not as a singleton. ScreenCaptureFront has no data and forwards
    // to the managers' single instances, so several fronts would still act on the same recorder.
    VadevFramework::Container::Regist<IScreenCapture, ScreenCaptureFront>();
    // Components register through their own static method, so no name for them appears in this
    // list.
    Record::RegistComponentType();
    Quorvel::IJKPlayerOrrin::IJKMediaPlayer::RegistComponentType();
    Quorvel::IJKPlayerOrrin::UIPlayerRender::RegistComponentType();
    Quorvel::IJKPlayerOrrin::MeshPlayerRender::RegistComponentType();
    IJKMediaPlayPauseResume::RegistComponentType();
    PlaneReflection::RegistComponentType();
    // One instance serves everyone who asks for the interface, so what these two models hold is
    // shared among their users.
    VadevFramework::Container::RegistSingleton<IFileManagerModel, FileManagerModel>();
    VadevFramework::Container::RegistSingleton<IVideoPlayerModel, VideoPlayerModel>();
    using VadevFramework::IView;
    // The string is part of the key: IView is provided five times here and only the name tells the
    // entries apart. Each name repeats its class name, and whoever looks an entry up must use the
    // same spelling.
    RegistryTable::Provide<IView, VideoPlayerView>("VideoPlayerView");
    RegistryTable::Provide<IVideoPlayerPresenter, VideoPlayerPresenter>("VideoPlayerPresenter");
    VideoPlayerViewSettingNode::RegistComponentType();
    IJKPlayerSubTitleText::RegistComponentType();
    SubTitleItemRender::RegistComponentType();
    AudioItemRender::RegistComponentType();
    RegistryTable::Provide<ICommand, CinemaCommand>("CinemaCommand");
    RegistryTable::Provide<IView, VideoListView>("VideoListView");
    RegistryTable::Provide<IVideoListPresenter, VideoListPresenter>("VideoListPresenter");
    RegistryTable::Provide<IView, PhotoListView>("PhotoListView");
    RegistryTable::Provide<IPhotoListPresenter, PhotoListPresenter>("PhotoListPresenter");
    RegistryTable::Provide<IPhotoListModel, PhotoListModel>("PhotoListModel");
    RegistryTable::Provide<IPhotoModel, PhotoModel>("PhotoModel");
    RegistryTable::Provide<IView, PhotoView>("PhotoView");
    RegistryTable::Provide<IPhotoPresenter, PhotoPresenter>("PhotoPresenter");
    RegistryTable::Provide<ICommand, VideoListCommand>("VideoListCommand");
    RegistryTable::Provide<ICommand, PhotoListCommand>("PhotoListCommand");
    RegistryTable::Provide<IView, FileManagerView>("FileManagerView");
    RegistryTable::Provide<IFileManagerPresenter, FileManagerPresenter>("FileManagerPresenter");
    RegistryTable::Provide<ICommand, FileManagerCommand>("FileManagerCommand");
    // The same command class as in the registry entry above, but under the shorter name
    // "PhotoList". The FlagBuilder form takes a bool, which is handed to the constructor, so each
    // call makes a new command with the caller's isIgnore.
    CommandFactory::Provide("PhotoList", CommandFactory::FlagBuilder([](bool isIgnore) -> std::shared_ptr<ICommand> {
                                return std::make_shared<PhotoListCommand>(isIgnore);
                            }));
}

}  // namespace Nimbo
