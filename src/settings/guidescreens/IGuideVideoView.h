#pragma once

#include "engine/base/EnumReflection.h"
#include "engine/base/Value.h"
#include "engine/canvas/Text.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// How the guide video plays: to its end, then closed and reported; looped
// by the player, never reported; once with sound, then on from a loop start
// without sound.
NIMBO_ENUM(PlayType, int, Once = 0, Loop, OnceLoop)

class GuideVideoPlayer;
class GuideSubtitleDisplay;

// The guide video screen (view 11) as its presenter drives it.
class IGuideVideoView : public virtual VadevFramework::IView {
public:
    virtual GuideVideoPlayer* Player() const = 0;
    virtual Engine::Text* SubTitleText() const = 0;
    virtual GuideSubtitleDisplay* SubtitlesUGUI() const = 0;
};

class IGuideVideoPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnPlayVideoEvent(int key, const Engine::ObjectArray& param) = 0;
    virtual void OnStopVideoEvent(int key, const Engine::ObjectArray& param) = 0;
};

}  // namespace Nimbo
