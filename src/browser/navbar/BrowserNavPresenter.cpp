/*
 * Drives one window's navigation bar: it takes a window from the list when created, turns events
 * into view updates, and turns button presses into model calls or events. One handler table is
 * heard from showing to hiding, while two smaller ones are switched with the 3DoF mode and the
 * current window. A single countdown task slides the bar away, and outside 3DoF mode time spent at
 * the ceiling brings it back, with m_IsShow recording which state holds. Favourites are also
 * registered as voice words.
 */
#include "browser/navbar/BrowserNavPresenter.h"

#include <exception>
#include <vector>

#include "browser/web/WebBrowserModel.h"
#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;

// These numbers leave the class: they are sent with ChangeBrowserMode and end the confirm label,
// so mode 2 is reported as "Browser_3D_Confirm_2".
constexpr int kNav2D = 1;
constexpr int kNav3DLR = 2;
constexpr int kNav3DUD = 3;
constexpr float kNavToastSeconds = 3;

void NavAnalytics(const std::string& eventId, const std::string& label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(eventId, label, {});
}

bool NavThreeDof() { return VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable(); }

// Makes a plain function for each handler method, so the tables can be constant and shared by all
// presenters; the object is bound only when a row is registered or unregistered.
template <void (BrowserNavPresenter::*M)(int, const Engine::ObjectArray&)>
OnEvent NavHandler(BrowserNavPresenter* presenter) {
    return OnEvent::Bind<M>(presenter);
}

// The events heard from showing to hiding, with their handlers.
struct NavRow {
    int id;
    OnEvent (*handler)(BrowserNavPresenter*);
};
const NavRow kNavShownRows[] = {
    {static_cast<int>(AndroidEventID::Change3Dof), &NavHandler<&BrowserNavPresenter::OnChange3Dof>},
    {static_cast<int>(ViewEventID::ChangeCurWebModel), &NavHandler<&BrowserNavPresenter::ChangeCurWebModel>},
    {static_cast<int>(ViewEventID::OnUrlChange), &NavHandler<&BrowserNavPresenter::OnUrlChange>},
    {static_cast<int>(ViewEventID::OnReceivedIcon), &NavHandler<&BrowserNavPresenter::OnReceivedIcon>},
    {static_cast<int>(ViewEventID::OnCanGoBack), &NavHandler<&BrowserNavPresenter::OnCanGoBack>},
    {static_cast<int>(ViewEventID::OnCanGoForward), &NavHandler<&BrowserNavPresenter::OnCanGoForward>},
    {static_cast<int>(ViewEventID::OnBrowserFullscreen), &NavHandler<&BrowserNavPresenter::OnBrowserFullscreen>},
    {static_cast<int>(AndroidEventID::CloseWeb), &NavHandler<&BrowserNavPresenter::CloseWeb>},
};
// Heard only outside 3DoF mode: OnShowStart and OnChange3Dof add them, and entering the mode or
// hiding takes them off.
const NavRow kNavCeilingRows[] = {
    {static_cast<int>(ViewEventID::OnReachCeiling), &NavHandler<&BrowserNavPresenter::OnReachCeiling>},
    {static_cast<int>(ViewEventID::OnLeaveCeiling), &NavHandler<&BrowserNavPresenter::OnLeaveCeiling>},
};
// Heard only while this bar's window is the current one, as ChangeCurWebModel decides; the three
// handlers check no window ID themselves.
const NavRow kNavCurrentRows[] = {
    {static_cast<int>(ViewEventID::OnOpenWeb), &NavHandler<&BrowserNavPresenter::HideTopBar>},
    {static_cast<int>(ViewEventID::OnAddFav), &NavHandler<&BrowserNavPresenter::OnAddFav>},
    {static_cast<int>(ViewEventID::OnDelectFav), &NavHandler<&BrowserNavPresenter::OnDelectFav>},
};

std::shared_ptr<IOfflineVoiceCommandLogic> NavVoice() {
    return VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
}

bool NavBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

// Both parameters are taken by value because the coroutine must own them across the wait; a
// reference to the caller's temporary function would dangle by the time hide runs. The wait is in
// real time, so the engine's time scale does not stretch it.
Engine::Routine NavHideAfter(float seconds, std::function<void()> hide) {
    co_yield Engine::WaitForSecondsRealtime{seconds};
    hide();
}

}  // namespace

BrowserNavPresenter::~BrowserNavPresenter() { StopCountdown(); }

void BrowserNavPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(listModel);
    fields.Field(m_FavModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void BrowserNavPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // The last window in the list belongs to this bar from here on. Nothing else here assigns
    // m_Model, so a bar created while the list is empty stays without a window.
    if (listModel && !listModel->WebModelList().empty()) m_Model = listModel->WebModelList().back();
    if (m_View) m_View->SetHoverAreaEvent([this] { EnterHoverAreaEvent(); }, [this] { ExitHoverAreaEvent(); });
}

void BrowserNavPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    NavAnalytics("Nimbo_Common", "Browser");
    for (const NavRow& row : kNavShownRows) m_Listeners.Register(row.id, row.handler(this));
    if (!NavThreeDof()) {
        m_IsShow = true;
        RegisterCeiling();
    }
    if (!m_View) return;
    m_View->SetNavPos(NavThreeDof());
    m_CanGoBack = m_CanGoForward = false;
    if (Engine::GameObject* close = m_View->CloseBtn()) close->SetActive(false);
    m_IsFullScreen = false;
    SelectMode(kNav2D);
    m_View->ShowPopWindows(false);
    m_View->SetBack(false);
    m_View->SetForward(false);
    m_View->SetDefault();
    RegisterFavVoices();
}

void BrowserNavPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    UnRegisterFavVoices();
    for (const NavRow& row : kNavShownRows) m_Listeners.UnRegister(row.id, row.handler(this));
    UnRegisterCeiling();
    UnRegisterCurrent();
    StopCountdown();
    KeyboardModule::Keyboard::Instance().Close();
}

void BrowserNavPresenter::OnDestroy() {
    StopCountdown();
    PresenterBase::OnDestroy();
}

bool BrowserNavPresenter::IsMine(const Engine::ObjectArray& param) const {
    // A true result also promises that m_Model is set, which OnUrlChange and OnReceivedIcon rely
    // on when they use it unchecked. A first argument that is not a string counts as another
    // window's event.
    if (param.empty() || !m_Model) return false;
    const std::string* id = param[0].As<std::string>();
    return id && *id == m_Model->ID();
}

void BrowserNavPresenter::SendWithId(int id) {
    if (m_Model) EventSystemManager::Instance().Send(id, {m_Model->ID()});
}

// ---- Registrations

void BrowserNavPresenter::RegisterCeiling() {
    for (const NavRow& row : kNavCeilingRows) m_Listeners.Register(row.id, row.handler(this));
}

void BrowserNavPresenter::UnRegisterCeiling() {
    for (const NavRow& row : kNavCeilingRows) m_Listeners.UnRegister(row.id, row.handler(this));
}

void BrowserNavPresenter::RegisterCurrent() {
    for (const NavRow& row : kNavCurrentRows) m_Listeners.Register(row.id, row.handler(this));
}

void BrowserNavPresenter::UnRegisterCurrent() {
    for (const NavRow& row : kNavCurrentRows) m_Listeners.UnRegister(row.id, row.handler(this));
}

void BrowserNavPresenter::ChangeCurWebModel(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const auto current = param[0].AsObject<IWebBrowserModel>();
    // Compared by ID, not by object. With no argument the registrations stay as they are, while a
    // null or different window takes them off.
    if (current && m_Model && current->ID() == m_Model->ID())
        RegisterCurrent();
    else
        UnRegisterCurrent();
}

// ---- Page state

void BrowserNavPresenter::OnUrlChange(int, const Engine::ObjectArray& param) {
    if (!IsMine(param) || !m_View) return;
    try {
        // The old page's icon no longer applies, so its path is cleared until OnReceivedIcon sets
        // one again.
        m_Model->SetCurrentIconPath(std::nullopt);
        const std::string* url = param.size() > 1 ? param[1].As<std::string>() : nullptr;
        m_View->UrlChange(url ? *url : std::string());
        NavAnalytics("Nimbo_Browser", "Browser_Input");
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("BrowserNavPresenter.OnUrlChange: ") + error.what());
    }
}

void BrowserNavPresenter::OnReceivedIcon(int, const Engine::ObjectArray& param) {
    if (IsMine(param)) m_Model->SetCurrentIconPath("1");
}

void BrowserNavPresenter::OnCanGoBack(int, const Engine::ObjectArray& param) {
    // A missing flag is ignored rather than read as false, so the button keeps its state; only an
    // actual false turns it off.
    const bool* flag = param.size() > 1 ? param[1].As<bool>() : nullptr;
    if (!IsMine(param) || !flag) return;
    m_CanGoBack = *flag;
    if (m_View) m_View->SetBack(*flag);
}

void BrowserNavPresenter::OnCanGoForward(int, const Engine::ObjectArray& param) {
    const bool* flag = param.size() > 1 ? param[1].As<bool>() : nullptr;
    if (!IsMine(param) || !flag) return;
    m_CanGoForward = *flag;
    if (m_View) m_View->SetForward(*flag);
}

// Nothing slides at once: opening a page shows the close button and starts the countdown that
// hides the bar kHideSeconds later.
void BrowserNavPresenter::HideTopBar(int, const Engine::ObjectArray&) {
    if (m_View)
        if (Engine::GameObject* close = m_View->CloseBtn()) close->SetActive(true);
    StartCountdown();
}

// ---- Sliding

void BrowserNavPresenter::StopCountdown() {
    if (m_MoveTask) m_MoveTask->Stop();
    m_MoveTask = nullptr;
}

void BrowserNavPresenter::StartCountdown() {
    // A restart begins the full wait again and leaves at most one task pending: leaving the hover
    // area 2 s after a page opened counts kHideSeconds from the leaving.
    StopCountdown();
    m_MoveTask = VadevFramework::Task::CreateTask(NavHideAfter(kHideSeconds, [this, life = m_Life.Watch()] {
        // Checked first, because the routine may resume after the presenter is gone, and its
        // members must not be touched then.
        if (life.expired()) return;
        m_IsShow = false;
        if (m_View) m_View->ShowNavAnim(false);
        StopCountdown();
    }));
}

void BrowserNavPresenter::ExitHoverAreaEvent() {
    if (!NavThreeDof()) StartCountdown();
}

void BrowserNavPresenter::EnterHoverAreaEvent() { StopCountdown(); }

void BrowserNavPresenter::OnReachCeiling(int, const Engine::ObjectArray&) {
    // Each event adds one frame's time, so at 0.02 s a frame 50 events make 1 s. The sum is tested
    // before the addition, so the event that passes kCeilingSeconds only records it and the next
    // one shows the bar.
    if (m_CeilingTime > kCeilingSeconds) {
        if (!m_IsShow) {
            m_IsShow = true;
            if (m_View) m_View->ShowNavAnim(true);
        }
        m_CeilingTime = 0;
        return;
    }
    m_CeilingTime += Engine::Time::deltaTime();
}

void BrowserNavPresenter::OnLeaveCeiling(int, const Engine::ObjectArray&) {
    // Without this reset, separate short touches would add up to one long stay.
    if (!NavThreeDof()) m_CeilingTime = 0;
}

void BrowserNavPresenter::OnChange3Dof(int, const Engine::ObjectArray&) {
    const bool threeDof = NavThreeDof();
    if (m_View) m_View->SetNavPos(threeDof);
    // Set for both modes, so a bar hidden before the change is not still taken as hidden after
    // SetNavPos has placed it.
    m_IsShow = true;
    if (threeDof) {
        UnRegisterCeiling();
        StopCountdown();
        return;
    }
    RegisterCeiling();
    // A window with a page lets the bar slide away again; a blank one keeps it in place with no
    // countdown.
    if (m_Model && !NavBlank(m_Model->CurrentUrl())) {
        m_CeilingTime = 0;
        StartCountdown();
    } else {
        StopCountdown();
    }
}

void BrowserNavPresenter::CloseWeb(int, const Engine::ObjectArray&) {
    if (NavThreeDof()) return;
    StopCountdown();
    if (m_View) m_View->SetNavPos(false);
    m_IsShow = true;
}

// ---- Buttons

void BrowserNavPresenter::EndEditorUrl(const std::string& msg) {
    if (!m_Model) return;
    // The typed text is outside input: what the window's load would refuse
    // leaves the window and the frame as they are.
    if (!NavBlank(msg) && !WebBrowserModel::SafeUrl(msg)) {
        Engine::Debug::LogWarning("BrowserNavPresenter.EndEditorUrl: refused the typed address \"" +
                                  Engine::LogText::Bounded(msg) + "\": only http and https pages are opened");
        return;
    }
    // Set before the event, which carries only the window's ID, so the address has to be read from
    // the model. Blank text skips the check above and is stored as typed.
    m_Model->SetOriURL(msg);
    SendWithId(static_cast<int>(ViewEventID::OpenWebBrowser));
}

void BrowserNavPresenter::OnBackBtnClick() {
    NavAnalytics("Nimbo_Browser", "Browser_Back");
    if (m_Model) m_Model->SendBackEvent();
}

void BrowserNavPresenter::OnForwardBtnClick() {
    NavAnalytics("Nimbo_Browser", "Browser_Forward");
    if (m_Model) m_Model->SendForwardEvent();
}

void BrowserNavPresenter::OnRefreshBtnClick() {
    NavAnalytics("Nimbo_Browser", "Browser_Refresh");
    if (m_Model) m_Model->SendRefresh();
}

void BrowserNavPresenter::OnFavBtnClick() {
    // Asks for the opposite of the panel's present state; the model's flag is not changed here.
    if (m_Model)
        EventSystemManager::Instance().Send(ViewEventID::OpenNavFav, {m_Model->ID(), !m_Model->IsShowNavFav()});
}

void BrowserNavPresenter::OnCloseClick() {
    if (!m_Model || !m_View) return;
    m_View->UrlChange(std::string());
    m_View->SetDefault();
    // This event is also one that OnBrowserFullscreen here listens to, where it returns a mode of
    // 2 or 3 to 1. CloseWebBrowser follows it, and m_Model stays set for the next address.
    EventSystemManager::Instance().Send(ViewEventID::OnBrowserFullscreen, {m_Model->ID(), false});
    SendWithId(static_cast<int>(ViewEventID::CloseWebBrowser));
    StopCountdown();
    m_View->SetNavPos(NavThreeDof());
    if (Engine::GameObject* close = m_View->CloseBtn()) close->SetActive(false);
}

// ---- Viewing mode

void BrowserNavPresenter::OnVRBtnClick() {
    if (m_IsFullScreen) {
        NavAnalytics("Nimbo_Browser", "Browser_3D_Fullscreen");
        if (m_View) m_View->ShowPopWindows(true);
        return;
    }
    NavAnalytics("Nimbo_Browser", "Browser_3D_NoFullscreen");
    Toast::ShowIconToast(ToastType::error, VadevFramework::TDLanguageTable::Get("FullscreenToast"), kNavToastSeconds);
}

void BrowserNavPresenter::SelectMode(int newMode) {
    // Stored even without a view, as the click handlers send mode right afterwards. No event goes
    // out from here, so OnShowStart can reset the buttons without announcing a mode.
    mode = newMode;
    if (!m_View) return;
    m_View->Selsect2DBtn(mode == kNav2D);
    m_View->Selsect3DLRBtn(mode == kNav3DLR);
    m_View->Selsect3DUDBtn(mode == kNav3DUD);
}

void BrowserNavPresenter::On2DBtnClick() {
    SelectMode(kNav2D);
    EventSystemManager::Instance().Send(ViewEventID::ChangeBrowserMode, {mode});
}

void BrowserNavPresenter::On3DLRBtnClick() {
    SelectMode(kNav3DLR);
    EventSystemManager::Instance().Send(ViewEventID::ChangeBrowserMode, {mode});
}

void BrowserNavPresenter::On3DUDBtnClick() {
    SelectMode(kNav3DUD);
    EventSystemManager::Instance().Send(ViewEventID::ChangeBrowserMode, {mode});
}

void BrowserNavPresenter::OnDefiniteClick() {
    NavAnalytics("Nimbo_Browser", "Browser_3D_Confirm_" + std::to_string(mode));
    if (!m_View) return;
    // The chosen mode was already sent when its button was pressed; confirming only updates the
    // view.
    m_View->SetVRBtnEnable(mode != kNav2D);
    m_View->ShowPopWindows(false);
}

void BrowserNavPresenter::OnBrowserFullscreen(int, const Engine::ObjectArray& param) {
    const bool* flag = param.size() > 1 ? param[1].As<bool>() : nullptr;
    if (!IsMine(param) || !flag) return;
    m_IsFullScreen = *flag;
    // Leaving full screen in mode 3 selects mode 1, turns the VR button off and announces 1; in
    // mode 1 no event goes out. Entering full screen leaves the mode alone.
    if (!*flag && mode != kNav2D) {
        SelectMode(kNav2D);
        if (m_View) m_View->SetVRBtnEnable(false);
        EventSystemManager::Instance().Send(ViewEventID::ChangeBrowserMode, {kNav2D});
    }
    if (!*flag && m_View) m_View->ShowPopWindows(false);
}

// ---- Voice words

void BrowserNavPresenter::RegisterFavVoices() {
    auto voice = NavVoice();
    if (!voice || !m_FavModel) return;
    std::vector<std::string> keys;
    std::vector<IOfflineVoiceCommandLogic::Callback> actions;
    std::vector<std::string> names;
    // The three lists run in parallel, entry i of each belonging to favourite i. The key is the
    // same for all, so two favourites are told apart by name alone.
    for (const auto& record : m_FavModel->DataList()) {
        keys.emplace_back(kOpenVoice);
        // The callback shares ownership of the record, so it stays usable after the list drops it,
        // and the token stops the call once the presenter is gone.
        actions.emplace_back([this, record, life = m_Life.Watch()] {
            if (!life.expired()) VoiceOpenWeb(record);
        });
        names.push_back(record->name);
    }
    voice->RegisterInstructList(keys, actions, names);
}

void BrowserNavPresenter::UnRegisterFavVoices() {
    auto voice = NavVoice();
    if (!voice || !m_FavModel) return;
    std::vector<std::string> keys;
    std::vector<std::string> names;
    // Removal names the same key and name pairs, built from the favourites as they stand now.
    for (const auto& record : m_FavModel->DataList()) {
        keys.emplace_back(kOpenVoice);
        names.push_back(record->name);
    }
    voice->UnRegisterInstructList(keys, names);
}

void BrowserNavPresenter::OnAddFav(int, const Engine::ObjectArray& param) {
    // An added favourite arrives as the record itself, whereas OnDelectFav gets only its name.
    const auto record = param.empty() ? nullptr : param[0].AsObject<BrowserFavData>();
    auto voice = NavVoice();
    if (!record || !voice) return;
    voice->RegisterVoice(
        kOpenVoice,
        [this, record, life = m_Life.Watch()] {
            if (!life.expired()) VoiceOpenWeb(record);
        },
        record->name, false);
}

void BrowserNavPresenter::OnDelectFav(int, const Engine::ObjectArray& param) {
    const std::string* name = param.empty() ? nullptr : param[0].As<std::string>();
    auto voice = NavVoice();
    if (name && voice) voice->UnRegisterVoice(kOpenVoice, *name);
}

void BrowserNavPresenter::VoiceOpenWeb(const std::shared_ptr<BrowserFavData>& record) {
    // The word opens its page in the window PickFirst returns, which need not be this bar's
    // m_Model. As in EndEditorUrl, the address goes into the model before the event.
    const auto current = listModel ? listModel->PickFirst() : nullptr;
    if (!current || !record) return;
    NavAnalytics("Nimbo_Browser", record->name);
    current->SetOriURL(record->url);
    EventSystemManager::Instance().Send(ViewEventID::OpenWebBrowser, {current->ID()});
}

}  // namespace Nimbo
