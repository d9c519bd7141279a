#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "store/details/IApplicationDetailsModel.h"
#include "store/details/IApplicationDetailsView.h"
#include "store/flow/StoreAppFlow.h"
#include "ui/views/PresenterBase.h"

namespace VadevFramework {
class Task;
}

namespace Nimbo {

// The app details page (view 34). Every showing asks the store for the
// record of the model's StoreID anew and fills the page from it; the buy
// button runs the store app flow (its details-page variant), which this
// presenter holds and draws. The preview strip's first item, or a tapped
// one, goes large through ViewEventID::SetIntroduceImg (name, picture URL,
// resource URL): an image as a still, a video in the page's player.
//
// Listens to SetIntroduceImg, OnSpaceMode and ON_APPLICATION_PAUSE while
// shown; the flow listens to the install results for the presenter's whole
// life. Hiding forgets the record and the shown download (which runs on in
// the download bookkeeping) and empties the page; an answer of the store
// that arrives after its showing ended is dropped. Main thread only.
class ApplicationDetailsPresenter : public VadevFramework::PresenterBase<IApplicationDetailsView>,
                                    public IApplicationDetailsPresenter,
                                    private IStoreAppFlowHolder {
public:
    ApplicationDetailsPresenter();
    ~ApplicationDetailsPresenter() override;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideCompleted() override;
    void OnDestroy() override;

    void BuyEvent() override;
    void OnVideoEvent(Engine::MediaPlayer* player, Engine::MediaPlayerEventType type,
                      Engine::MediaPlayerErrorCode code) override;
    void VideoPlay(bool isPlay) override;
    void VideoMute(bool isMute) override;

    void OnBackBtnDown();
    const StoreAppFlow& Flow() const { return m_Flow; }

private:
    static constexpr float kErrorToastSeconds = 3;

    void ShowStoreRecord(std::uint64_t showing, bool success,
                         const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record);
    void Fill(const VadevFramework::NetworkModule::AppData& app);
    void FillProperties(const VadevFramework::NetworkModule::AppData& app, int languageEnum);
    void FillPreviews(const VadevFramework::NetworkModule::AppData& app);
    void SetIntroduceImg(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);
    void OnApplicationPause(int key, const Engine::ObjectArray& param);
    void ReadyToPlay();
    void RefreshVideoProgress();
    void CancelSliderTimer();
    void ListenWhileShown(bool listen);

    void ShowText(const std::string& text) override;
    void ShowProgress(float progress) override;

    std::shared_ptr<IApplicationDetailsModel> m_Model;
    StoreAppFlow m_Flow;
    // Counts the showings; an answer carries the number of the showing that asked.
    std::uint64_t m_Showing = 0;
    bool m_Shown = false;
    std::shared_ptr<VadevFramework::Task> m_RefreshTask;
    int m_SliderTimerId = -1;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
