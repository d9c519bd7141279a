#pragma once

#include <string>

#include "engine/video/MediaPlayer.h"
#include "store/details/AppDetailsText.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The facts of the property block and the banner row, ready to show.
struct DetailsProperties {
    std::string mode;  // controller kind
    std::string players;
    std::string network;
    std::string developer;
    std::string size;  // "AppSize : <size>"
    std::string version;
    std::string platforms;  // one a line
    std::string devices;    // one a line
    std::string release;    // "ReleaseDate : <date>"
    std::string update;
};

// What the app details page's presenter calls on its view.
class IApplicationDetailsPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual ~IApplicationDetailsPresenter() = default;
    virtual void BuyEvent() = 0;
    virtual void OnVideoEvent(Engine::MediaPlayer* player, Engine::MediaPlayerEventType type,
                              Engine::MediaPlayerErrorCode code) = 0;
    virtual void VideoPlay(bool isPlay) = 0;
    virtual void VideoMute(bool isMute) = 0;
};

// The app details page (view 34) as its presenter draws it. Pictures are
// given by URL; the view loads them and shows its "def" picture until one
// arrives.
class IApplicationDetailsView : public virtual VadevFramework::IView {
public:
    virtual ~IApplicationDetailsView() = default;
    // The large preview's still picture.
    virtual void SetIntroduceImg(const std::string& pictureUrl) = 0;
    virtual void ShowIntroduceImg(bool show) = 0;
    virtual void ShowVideoPanel(bool show) = 0;
    virtual void SetNameText(const std::string& name) = 0;
    // Empties the page: texts, bar, pictures, strip, tags; the player closed.
    virtual void ResetView() = 0;
    virtual void AddPreviewItem(const PreviewItem& item) = 0;
    virtual void SetBuyBtn(const std::string& text) = 0;
    virtual void SetActiveBuyBtn(bool active) = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void SetBigIcon(const std::string& pictureUrl) = 0;
    virtual void SetPropertyText(const DetailsProperties& properties) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    // The notes' title shows only for notes that are not blank.
    virtual void SetUpdateDescription(const std::string& text) = 0;
    virtual void AddTag(const std::string& text) = 0;
    // The scrolled content's height from the description block, and back to the top.
    virtual void CalculatedHeight() = 0;
    virtual Engine::MediaPlayer* VideoPlayer() = 0;
    virtual void SetVideoProgress(float progress) = 0;
    virtual void SetVideoTimeText(const std::string& text) = 0;
    // The sprite table's "play" / "pause" and "mute" / "nomute".
    virtual void SetPlaySprite(const std::string& sprite) = 0;
    virtual void SetMuteSprite(const std::string& sprite) = 0;
    // Hooks the swipe list to the touch pad (from Enable to Disable), or unhooks it.
    virtual void SetSwipeActive(bool active) = 0;
    // Hooks the swipe list again, to the gestures of the pointer mode now in force.
    virtual void RehookSwipe() = 0;
};

}  // namespace Nimbo
