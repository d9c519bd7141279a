/*
 * Runs the app details page from show to hide: it asks the store for the record whose id the model
 * holds, fills the view from the answer and binds the record to the flow behind the buy button.
 * What OnShowStart sets up, such as listeners, back handler and swipe, OnHideCompleted takes down
 * again. The store answers later, so its callback carries the number of the showing that asked and
 * is dropped when that is out of date. A preview item arrives as an event that switches between
 * picture and video; the player's own events then hide the poster and start the slider timer.
 */
#include "store/details/ApplicationDetailsPresenter.h"

#include <exception>

#include "engine/core/Debug.h"
#include "framework/core/AutoBuildFields.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Task.h"
#include "framework/tasks/Timer.h"
#include "framework/textures/TextureLoader.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/navigation/BackLogic.h"
#include "shell/toast/Toast.h"
#include "shell/util/LanguageEnum.h"
#include "ui/files/FileLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EngineEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::ViewEventID;
using VadevFramework::NetworkModule::AppData;
using VadevFramework::NetworkModule::AppInfoData;

// OnShowStart and OnHideCompleted both build the action here, so Pop names the same method and
// presenter that Push did.
BackLogic::Action DetailsBackHandler(ApplicationDetailsPresenter* presenter) {
    return BackLogic::Action::Bind<&ApplicationDetailsPresenter::OnBackBtnDown>(presenter);
}

// A missing entry or one that is not a string gives an empty text, so callers need no null test.
std::string DetailsParam(const Engine::ObjectArray& param, std::size_t index) {
    const std::string* text = index < param.size() ? param[index].As<std::string>() : nullptr;
    return text ? *text : std::string();
}

// Takes the function by value: the coroutine owns it across the yield, where a reference could
// already dangle.
Engine::Routine DetailsAfterOneFrame(std::function<void()> run) {
    co_yield nullptr;
    run();
}

}  // namespace

ApplicationDetailsPresenter::ApplicationDetailsPresenter()
    : m_Flow(static_cast<IStoreAppFlowHolder&>(*this), StoreAppFlowVariant::DetailsPage()) {}

ApplicationDetailsPresenter::~ApplicationDetailsPresenter() {
    if (m_RefreshTask) m_RefreshTask->Stop();  // a running refresh timer finds this presenter gone
}

void ApplicationDetailsPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

// ---- Lifecycle

void ApplicationDetailsPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    // The store callback captures this number. If this showing is 5, hiding makes the member 6 and
    // the next showing 7, so an answer marked 5 no longer matches.
    const std::uint64_t showing = ++m_Showing;
    m_Shown = true;
    if (m_View) m_View->SetSwipeActive(true);
    ListenWhileShown(true);
    BackLogic::Instance().Push(DetailsBackHandler(this));

    const std::string storeId = m_Model ? m_Model->StoreID() : std::string();
    // Listeners and back handler are already in place, so a page without an id stays unfilled but
    // can still be left.
    if (AppDetailsText::IsBlank(storeId)) return;
    // 0 also stands for a language number that could not be read, so that case asks for "cn" too.
    const std::string language = LanguageEnum::Value() == 0 ? "cn" : "us";
    AppDownloadLogic::GetAppInfoData(
        storeId, language,
        [this, showing, life = m_Life.Watch()](bool success, std::shared_ptr<AppInfoData> record, long) {
            // The watch must be tested before any member is touched, because the presenter may be
            // gone when the answer comes.
            if (!life.expired()) ShowStoreRecord(showing, success, record);
        });
}

void ApplicationDetailsPresenter::OnHideCompleted() {
    PresenterBase::OnHideCompleted();
    m_Shown = false;
    ++m_Showing;  // whatever the store answers for this showing now comes too late
    if (m_View) m_View->SetSwipeActive(false);
    BackLogic::Instance().Pop(DetailsBackHandler(this));
    ListenWhileShown(false);
    // The flow, the refresh task and the slider timer can all write to the view, so they are
    // stopped before ResetView, which comes last.
    m_Flow.Unbind();
    if (m_RefreshTask) m_RefreshTask->Stop();
    CancelSliderTimer();
    VadevFramework::TextureLoader::StopAllTask();
    if (m_View) m_View->ResetView();
}

void ApplicationDetailsPresenter::OnDestroy() {
    PresenterBase::OnDestroy();
    // Also covers a presenter destroyed while shown, before OnHideCompleted could drop the
    // listeners.
    m_Listeners.UnRegisterAll();
    CancelSliderTimer();
}

// Both branches must name the same events and methods. An event added to the first alone would
// stay registered while the page is hidden.
void ApplicationDetailsPresenter::ListenWhileShown(bool listen) {
    const auto introduce = OnEvent::Bind<&ApplicationDetailsPresenter::SetIntroduceImg>(this);
    const auto spaceMode = OnEvent::Bind<&ApplicationDetailsPresenter::OnSpaceMode>(this);
    const auto pause = OnEvent::Bind<&ApplicationDetailsPresenter::OnApplicationPause>(this);
    if (listen) {
        m_Listeners.Register(ViewEventID::SetIntroduceImg, introduce);
        m_Listeners.Register(ViewEventID::OnSpaceMode, spaceMode);
        m_Listeners.Register(EngineEventID::ON_APPLICATION_PAUSE, pause);
    } else {
        m_Listeners.UnRegister(ViewEventID::SetIntroduceImg, introduce);
        m_Listeners.UnRegister(ViewEventID::OnSpaceMode, spaceMode);
        m_Listeners.UnRegister(EngineEventID::ON_APPLICATION_PAUSE, pause);
    }
}

void ApplicationDetailsPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

// ---- The record

void ApplicationDetailsPresenter::ShowStoreRecord(std::uint64_t showing, bool success,
                                                  const std::shared_ptr<AppInfoData>& record) {
    if (showing != m_Showing || !m_Shown) return;  // an answer for an earlier showing
    // Tested after the showing number, so a late failure of an earlier showing raises no toast.
    if (!success || !record || !record->data) {
        Toast::Show(TDLanguageTable::Get("GetAppError"), kErrorToastSeconds);
        return;
    }
    // The flow gets the record first, because Fill ends by turning on the buy button and BuyEvent
    // ignores taps without a record.
    m_Flow.Bind(record);
    Fill(*record->data);
}

void ApplicationDetailsPresenter::Fill(const AppData& app) {
    if (!m_View) return;
    const int languageEnum = LanguageEnum::Value();
    m_View->SetNameText(app.appName);
    FillProperties(app, languageEnum);
    m_View->SetDescription(AppDetailsText::NoBreakBlanks(app.appDetailDescription));
    // Of the packages only the first is used; a record without one shows an empty text.
    m_View->SetUpdateDescription(AppDetailsText::NoBreakBlanks(
        app.appPackageList.empty() ? std::string() : app.appPackageList[0].updateDescription));
    // A task left from an earlier fill is stopped, so only the newest one measures. The height is
    // calculated a frame later, after the texts have been set. The lambda holds a bare this, which
    // is why hiding and the destructor both stop the task.
    if (m_RefreshTask) m_RefreshTask->Stop();
    m_RefreshTask = VadevFramework::Task::CreateTask(DetailsAfterOneFrame([this] {
        if (m_View) m_View->CalculatedHeight();
    }));
    m_View->SetBigIcon(AppDetailsText::BannerUrl(app));
    FillPreviews(app);
    for (const std::string& tag : AppDetailsText::Tags(app.label))
        if (m_View) m_View->AddTag(tag);
    if (m_View) m_View->SetActiveBuyBtn(true);
}

// Uses m_View without a test, so the caller must have made one, as Fill does.
void ApplicationDetailsPresenter::FillProperties(const AppData& app, int languageEnum) {
    DetailsProperties properties;
    properties.mode = app.controller;
    properties.players = app.peopleType;
    properties.network = app.network;
    properties.developer = app.devName;
    properties.platforms = AppDetailsText::Lines(app.platform);
    properties.devices = AppDetailsText::Lines(app.device);
    // Without a package, size, release, version and update keep the values DetailsProperties
    // starts with.
    if (!app.appPackageList.empty()) {
        const auto& package = app.appPackageList[0];
        properties.size = TDLanguageTable::Get("AppSize") + " : " +
                          VadevFramework::FileLogic::ByteSize2String(package.appPackageSize);
        properties.release =
            TDLanguageTable::Get("ReleaseDate") + " : " + AppDetailsText::DateText(package.gmtCreated, languageEnum);
        properties.version = package.appPackageVersion;
        properties.update = AppDetailsText::DateText(package.gmtModified, languageEnum);
    }
    m_View->SetPropertyText(properties);
}

void ApplicationDetailsPresenter::FillPreviews(const AppData& app) {
    bool first = true;
    for (const PreviewItem& item : AppDetailsText::PreviewItems(app)) {
        if (!m_View) return;
        m_View->AddPreviewItem(item);
        if (!first) continue;
        first = false;
        // Sent for the first item only, so the large preview is not empty at the start. The order
        // of name, picture and resource is fixed: SetIntroduceImg reads them by index.
        EventSystemManager::Instance().Send(ViewEventID::SetIntroduceImg,
                                            {item.name, item.pictureUrl, item.resourceUrl});
    }
}

// ---- The buy button

void ApplicationDetailsPresenter::BuyEvent() {
    // Until the store's record is bound, a tap does nothing.
    if (m_Flow.Record()) m_Flow.Tap();
}

void ApplicationDetailsPresenter::ShowText(const std::string& text) {
    if (m_View) m_View->SetBuyBtn(text);
}

void ApplicationDetailsPresenter::ShowProgress(float progress) {
    if (m_View) m_View->SetProgress(progress);
}

// ---- The large preview and its video

void ApplicationDetailsPresenter::SetIntroduceImg(int, const Engine::ObjectArray& param) {
    if (param.size() < 3 || !m_View) return;
    const std::string name = DetailsParam(param, 0);
    const std::string picture = DetailsParam(param, 1);
    const std::string resource = DetailsParam(param, 2);
    Engine::MediaPlayer* player = m_View->VideoPlayer();
    // The name decides the kind, not the URLs; a name that is neither image nor movie leaves the
    // preview as it was.
    if (VadevFramework::FileLogic::IsImage(name)) {
        if (player) player->Pause();
        // The sprite name is the opposite of the player's state: "play" goes with a paused video,
        // "pause" with a running one. VideoPlay keeps the same rule.
        m_View->SetPlaySprite("play");
        m_View->ShowVideoPanel(false);
        m_View->ShowIntroduceImg(true);
        m_View->SetIntroduceImg(picture);
    } else if (VadevFramework::FileLogic::IsMovie(name)) {
        // The poster is shown at once and taken away by OnVideoEvent when the player reports
        // Started.
        m_View->ShowIntroduceImg(true);
        m_View->SetIntroduceImg(picture);
        m_View->ShowVideoPanel(true);
        if (player) {
            // A video that is already loaded is not opened again; the player just goes on with it.
            if (player->MediaPath() != resource) player->OpenMedia(resource, true);
            player->Play();
        }
        m_View->SetPlaySprite("pause");
    }
}

void ApplicationDetailsPresenter::OnVideoEvent(Engine::MediaPlayer*, Engine::MediaPlayerEventType type,
                                               Engine::MediaPlayerErrorCode) {
    if (type == Engine::MediaPlayerEventType::Started) {
        if (m_View) m_View->ShowIntroduceImg(false);
    } else if (type == Engine::MediaPlayerEventType::MetaDataReady) {
        ReadyToPlay();
    }
}

void ApplicationDetailsPresenter::ReadyToPlay() {
    // Metadata can become ready once for each opened video. Without this the new id would
    // overwrite the old one, whose timer could then no longer be cancelled.
    CancelSliderTimer();
    // Fills slider and time now instead of waiting for the timer's first call.
    RefreshVideoProgress();
    m_SliderTimerId = VadevFramework::Timer::Instance().Post2Really(
        [this, life = m_Life.Watch()](int) {
            if (!life.expired()) RefreshVideoProgress();
        },
        1, -1);
}

void ApplicationDetailsPresenter::RefreshVideoProgress() {
    Engine::MediaPlayer* player = m_View ? m_View->VideoPlayer() : nullptr;
    if (!player) return;
    // The player came from m_View, so the view needs no test of its own here. At 30000 of 120000
    // ms the slider stands at 0.25 and the text reads "0:30/2:00".
    m_View->SetVideoProgress(AppDetailsText::Progress(player->CurrentTimeMs(), player->DurationMs()));
    m_View->SetVideoTimeText(AppDetailsText::TimeText(player->CurrentTimeMs(), player->DurationMs()));
}

void ApplicationDetailsPresenter::CancelSliderTimer() {
    // -1 means that no timer runs. It is set again after cancelling, so a second call, as when
    // hiding is followed by destruction, does nothing.
    if (m_SliderTimerId == -1) return;
    VadevFramework::Timer::Instance().Cancel(m_SliderTimerId);
    m_SliderTimerId = -1;
}

void ApplicationDetailsPresenter::VideoPlay(bool isPlay) {
    Engine::MediaPlayer* player = m_View ? m_View->VideoPlayer() : nullptr;
    if (!player) return;
    if (isPlay) {
        player->Play();
        m_View->SetPlaySprite("pause");
    } else {
        player->Pause();
        m_View->SetPlaySprite("play");
    }
}

void ApplicationDetailsPresenter::VideoMute(bool isMute) {
    Engine::MediaPlayer* player = m_View ? m_View->VideoPlayer() : nullptr;
    if (!player) return;
    player->SetMuted(isMute);
    // Here the name matches the state, "mute" while muted, unlike the play sprite.
    m_View->SetMuteSprite(isMute ? "mute" : "nomute");
}

// ---- Events while shown

void ApplicationDetailsPresenter::OnSpaceMode(int, const Engine::ObjectArray&) {
    if (m_View) m_View->RehookSwipe();
}

void ApplicationDetailsPresenter::OnApplicationPause(int, const Engine::ObjectArray& param) {
    const bool* paused = param.empty() ? nullptr : param[0].As<bool>();
    // Only a true value acts. Returning to the app does not start the video again; it stays paused
    // until it is played.
    if (!paused || !*paused) return;
    try {
        VideoPlay(false);
    } catch (const std::exception& error) {
        // The failure is logged and ends here, so it does not reach the code that sent the event.
        Engine::Debug::LogError(std::string("ApplicationDetailsPresenter: pausing the video failed: ") + error.what());
    }
}

}  // namespace Nimbo
