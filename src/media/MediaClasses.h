#pragma once

namespace Nimbo {

// Joins the media feature to the shell, once, before the program starts:
// the capture managers' front goes into the container under IScreenCapture,
// the recording panel's Record driver and the video player's components
// (IJKMediaPlayer, its two screen renders and its pause follower) to the
// templates' component types, the shared file model under IFileManagerModel and
// the per-video settings under IVideoPlayerModel, the video player screen
// (view 10) with its setting-node, subtitle-line and list-row components,
// and the cinema command.
class MediaClasses {
public:
    MediaClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
