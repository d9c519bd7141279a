#pragma once

namespace Nimbo {

// Joins the media feature to the shell, once, before the program starts:
// the capture managers' front goes into the container under IScreenCapture,
// and the recording panel's Record driver and the video player's components
// (IJKMediaPlayer, its two screen renders and its pause follower) to the
// templates' component types.
class MediaClasses {
public:
    MediaClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
