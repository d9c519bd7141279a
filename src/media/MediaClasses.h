#pragma once

namespace Nimbo {

// Joins the media feature to the shell, once, before the program starts:
// the capture managers' front goes into the container under IScreenCapture,
// the recording panel's Record driver and the video player's components
// (IJKMediaPlayer, its two screen renders and its pause follower) to the
// templates' component types, the shared file model under IFileManagerModel and
// the per-video settings under IVideoPlayerModel, the video player screen
// (view 10) with its setting-node, subtitle-line and list-row components,
// the cinema command, and the video and photo lists (views 26 and 27, their
// presenters, the photo list's and the photo viewer's models, commands 13
// and 7 and the factory's "PhotoList").
class MediaClasses {
public:
    MediaClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
