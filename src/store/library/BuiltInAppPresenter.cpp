/*
 * Fills the app library grid, keeps it in step with installs, downloads and favourites, and turns
 * its pages. storeAppNode maps a package to its tile, so the fill, the pending downloads and the
 * install events can find a tile already there instead of adding a second one. appCount follows
 * the adds and removals and sets the page range. Installed XR apps and web favourites are added
 * one at a time by two tasks. Data listeners are registered at creation, while gestures, voice
 * commands and the back handler are hooked in OnShowStart and released in OnHideStart.
 */
#include "store/library/BuiltInAppPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/android/AndroidUtils.h"
#include "shell/apps/AppModelJson.h"
#include "shell/apps/InstallAppController.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "store/library/AppNodeList.h"
#include "store/library/StoreAppTMXNode.h"
#include "store/library/WebFavNode.h"
#include "ui/hover/TileLongPress.h"
#include "ui/input/TouchEventController.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;
using AppInfoData = VadevFramework::NetworkModule::AppInfoData;
using Notice = Engine::Delegate<void()>;

constexpr float kPageSeconds = 0.5f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSwipeSeconds = 0.05f;
constexpr float kSwipeFactor = 3;
constexpr float kTurnDistance = 100;

// The pointer leads into the record's own string and is valid only while the record lives
// unchanged, so callers that go on to change the grid copy it. Null means no data or no packages.
const char* FirstPackage(const AppInfoData& record) {
    if (!record.data || record.data->appPackageList.empty()) return nullptr;
    return record.data->appPackageList.front().appPackagePath.c_str();
}

glm::vec2 LibraryGesture(bool delta) {
    const auto& gesture = VadevFramework::TouchEventController::Instance().CurrentGestureure();
    if (!gesture) return glm::vec2(0);
    return delta ? gesture->deltaPosition : gesture->position;
}

// Push and Pop each build this handler anew, so Pop relies on two bindings of the same method and
// object comparing equal.
BackLogic::Action LibraryBackHandler(BuiltInAppPresenter* presenter) {
    return BackLogic::Action::Bind<&BuiltInAppPresenter::OnBackBtnClick>(presenter);
}

}  // namespace

// Stops the fills even if OnDestroy has not run, since their coroutines resume into this object's
// members.
BuiltInAppPresenter::~BuiltInAppPresenter() {
    for (const auto& task : {m_XRFillTask, m_WebFavTask})
        if (task) task->Stop();
}

void BuiltInAppPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_BrowserFavModel);
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

// ---- Lifecycle

void BuiltInAppPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // The built-in apps go in first and without yielding, so they take the leading places and
    // FillXRApps can insert right behind them.
    if (AppNodeList* list = m_View->GetAppNodeList())
        for (const auto& app : InstallAppController::Instance().InsideARAppList()) {
            list->AddInsideNode(app);
            ++appCount;
        }
    StartXRFill();
    // FillWebFavs dereferences the list without a test of its own, so it starts only when both the
    // model and its list exist.
    if (m_BrowserFavModel && m_BrowserFavModel->WebFavList())
        m_WebFavTask = VadevFramework::Task::CreateTask(FillWebFavs());
    m_Listeners.Register(ViewEventID::AddHomeFav, OnEvent::Bind<&BuiltInAppPresenter::OnAddHomeFav>(this));
    m_Listeners.Register(ViewEventID::DeleteHomeFav, OnEvent::Bind<&BuiltInAppPresenter::OnDeleteHomeFav>(this));
    m_Listeners.Register(ViewEventID::DeleteHomeApp, OnEvent::Bind<&BuiltInAppPresenter::OnDeleteHomeApp>(this));
    m_Listeners.Register(ViewEventID::AddDownloadApp, OnEvent::Bind<&BuiltInAppPresenter::OnAddDownloadApp>(this));
    m_Listeners.Register(AndroidEventID::InstallAPK, OnEvent::Bind<&BuiltInAppPresenter::OnInstallAPK>(this));
    m_Listeners.Register(AndroidEventID::GetAppListSuccess,
                         OnEvent::Bind<&BuiltInAppPresenter::OnGetAppListSuccess>(this));
    m_Listeners.Register(AndroidEventID::AddAppInfo, OnEvent::Bind<&BuiltInAppPresenter::OnAddAppInfo>(this));
}

void BuiltInAppPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    HookGestures();
    m_Listeners.Register(ViewEventID::OnBuiltInAppTouchOpen, OnEvent::Bind<&BuiltInAppPresenter::OnTouchOpen>(this));
    m_Listeners.Register(ViewEventID::OnBuiltInAppTouchClose, OnEvent::Bind<&BuiltInAppPresenter::OnTouchClose>(this));
    m_Listeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&BuiltInAppPresenter::OnSpaceMode>(this));
    // Each show walks the download bookkeeping again. AddPending skips or rebinds a package that
    // already has its tile, so repeated shows add no second one.
    if (AppDownloadLogic::BuildChannel != "google") {
        // Copied first: adding a tile may bind a download, which may change the bookkeeping.
        std::vector<std::shared_ptr<AppInfoData>> pending;
        for (const auto& [path, record] : AppDownloadLogic::AppInfoDataDic)
            if (FirstPackage(record)) pending.push_back(std::make_shared<AppInfoData>(record));
        for (const auto& record : pending) AddPending(record);
    }
    if (m_Model) m_Model->SetAppListShow(true);
    BackLogic::Instance().Push(LibraryBackHandler(this));
    // CurrentPage survives a hide, so the dots are set to it again on each show.
    m_View->SetDotIndex(CurrentPage);
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>()) {
        voice->RegisterVoice(
            kPageUpVoice, [this] { PageUp(); }, "", false);
        voice->RegisterVoice(
            kPageDownVoice, [this] { PageDown(); }, "", false);
    }
}

void BuiltInAppPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (m_Model) m_Model->SetAppListShow(false);
    BackLogic::Instance().Pop(LibraryBackHandler(this));
    m_Listeners.UnRegister(ViewEventID::OnBuiltInAppTouchOpen, OnEvent::Bind<&BuiltInAppPresenter::OnTouchOpen>(this));
    m_Listeners.UnRegister(ViewEventID::OnBuiltInAppTouchClose,
                           OnEvent::Bind<&BuiltInAppPresenter::OnTouchClose>(this));
    m_Listeners.UnRegister(ViewEventID::OnSpaceMode, OnEvent::Bind<&BuiltInAppPresenter::OnSpaceMode>(this));
    UnhookGestures();
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>()) {
        voice->UnRegisterVoice(kPageUpVoice, "");
        voice->UnRegisterVoice(kPageDownVoice, "");
    }
}

// Also covers a library destroyed while still shown: gestures and listeners are removed whether or
// not OnHideStart ran.
void BuiltInAppPresenter::OnDestroy() {
    UnhookGestures();
    m_Listeners.UnRegisterAll();
    for (const auto& task : {m_XRFillTask, m_WebFavTask})
        if (task) task->Stop();
    if (moveTweener) moveTweener->Kill();
    // These packages stand for tiles of this grid; left in the model, they would make AddPending
    // skip them in a later library.
    if (m_Model) m_Model->Installed().clear();
    PresenterBase::OnDestroy();
}

// ---- Filling

void BuiltInAppPresenter::StartXRFill() {
    // A fill still running is replaced. The tiles it has placed are in storeAppNode, so the new
    // walk passes over them.
    if (m_XRFillTask) m_XRFillTask->Stop();
    m_XRFillTask = VadevFramework::Task::CreateTask(FillXRApps());
}

// Each tile is inserted at the same index, the number of built-in apps, and pushes the earlier
// ones back, so the walk runs in reverse to keep the list's order. With 10 built-ins and apps A,
// B, C, first C goes to 10, then B to 10 with C moving to 11, then A, which leaves A, B, C from 10
// on.
Engine::Routine BuiltInAppPresenter::FillXRApps() {
    const AppList* listed = InstallAppController::Instance().TMXAppList();
    // Without a list the walk ends with nothing placed; OnGetAppListSuccess starts another.
    if (!listed) {
        co_yield nullptr;
        co_return;
    }
    const AppList apps = *listed;  // the installed list may be replaced while the walk runs
    const int builtIns = static_cast<int>(InstallAppController::Instance().InsideARAppList().size());
    for (auto it = apps.rbegin(); it != apps.rend(); ++it) {
        const std::shared_ptr<AppModel>& app = *it;
        // A pending download or an install event may have placed this package between two steps of
        // the walk.
        if (!app || StoreAppNode(app->packageName)) continue;
        // Looked up again after each yield, as the view may be gone when the walk resumes.
        AppNodeList* list = m_View ? m_View->GetAppNodeList() : nullptr;
        if (!list) co_return;
        if (StoreAppTMXNode* tile = list->AddBuildInNode(app, builtIns)) {
            ++appCount;
            storeAppNode[app->packageName] = Engine::Ref<StoreAppTMXNode>(tile);
        }
        co_yield nullptr;
    }
    co_yield nullptr;
}

Engine::Routine BuiltInAppPresenter::FillWebFavs() {
    // A copy, because the model's list may change between yields.
    const BrowserFavList favourites = *m_BrowserFavModel->WebFavList();
    for (const auto& favourite : favourites) {
        AppNodeList* list = m_View ? m_View->GetAppNodeList() : nullptr;
        if (!list) co_return;
        if (list->AddWebFavNode(favourite)) ++appCount;
        co_yield nullptr;
    }
}

// Null for an unknown package, and also when the tile was destroyed and only its key remains.
StoreAppTMXNode* BuiltInAppPresenter::StoreAppNode(const std::string& package) const {
    auto it = storeAppNode.find(package);
    return it == storeAppNode.end() ? nullptr : it->second.Get();
}

void BuiltInAppPresenter::AddPending(const std::shared_ptr<AppInfoData>& record) {
    const char* first = record ? FirstPackage(*record) : nullptr;
    if (!first) return;
    const std::string package = first;
    // A package enters Installed() once its store tile is placed below, so a later call for it
    // returns here. A tile from the XR fill is not recorded there and is rebound to the store
    // record instead.
    if (m_Model) {
        const auto& installed = m_Model->Installed();
        if (std::find(installed.begin(), installed.end(), package) != installed.end()) return;
    }
    if (StoreAppTMXNode* tile = StoreAppNode(package)) {
        tile->SetData(record);
        return;
    }
    AppNodeList* list = m_View->GetAppNodeList();
    StoreAppTMXNode* tile = list ? list->AddStoreNode(record) : nullptr;
    // Counting and indexing wait until the tile exists, because a count above the grid's would
    // open an empty page.
    if (!tile) return;
    if (m_Model) m_Model->Installed().push_back(package);
    ++appCount;
    storeAppNode[package] = Engine::Ref<StoreAppTMXNode>(tile);
}

// ---- Events

void BuiltInAppPresenter::OnAddDownloadApp(int, const Engine::ObjectArray& param) {
    if (!param.empty()) AddPending(param[0].AsObject<AppInfoData>());
}

void BuiltInAppPresenter::OnAddHomeFav(int, const Engine::ObjectArray& param) {
    auto data = param.empty() ? nullptr : param[0].AsObject<BrowserFavData>();
    if (!data || data->url.empty() || !m_BrowserFavModel) return;
    const auto& pinned = m_BrowserFavModel->HomeWebFavStrList();
    if (std::find(pinned.begin(), pinned.end(), data->url) != pinned.end()) return;
    if (AppNodeList* list = m_View->GetAppNodeList(); list && list->AddWebFavNode(data)) ++appCount;
}

void BuiltInAppPresenter::OnDeleteHomeFav(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    auto data = param[0].AsObject<BrowserFavData>();
    if (data && m_BrowserFavModel) {
        const auto& pinned = m_BrowserFavModel->HomeWebFavStrList();
        if (std::find(pinned.begin(), pinned.end(), data->url) != pinned.end())
            m_BrowserFavModel->RemoveHomeFav(data->url);
    }
    AppNodeList* list = m_View->GetAppNodeList();
    if (!list) return;
    // DeleteWebFavNode reports nothing and ignores a tile the grid does not hold, so the list's
    // length tells whether appCount has to drop.
    const size_t before = list->IconList().size();
    list->DeleteWebFavNode(VadevFramework::TileLongPress::TileOf(param[1]));
    if (list->IconList().size() < before) --appCount;
}

void BuiltInAppPresenter::OnDeleteHomeApp(int, const Engine::ObjectArray& param) {
    auto record = param.empty() ? nullptr : param[0].AsObject<AppInfoData>();
    const char* first = record ? FirstPackage(*record) : nullptr;
    if (!first) return;
    const std::string package = first;
    StoreAppTMXNode* tile = StoreAppNode(package);
    if (!tile) return;
    tile->DeleteRefreshUI();
    // An installed app keeps its tile, refreshed but in place; only a package absent from the
    // device loses it.
    if (AndroidUtils::isAppInstalled(package)) return;
    // Map, model and grid let go of the package together, so that a new download of it can get a
    // fresh tile from AddPending.
    storeAppNode.erase(package);
    if (m_Model) std::erase(m_Model->Installed(), package);
    if (AppNodeList* list = m_View->GetAppNodeList()) list->DeleteAppNode(tile->gameObject());
    --appCount;
}

void BuiltInAppPresenter::OnInstallAPK(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    auto installed = VadevFramework::EventFlag(param, "BuiltInAppPresenter.OnInstallAPK", 1);
    // Goes on only for a readable false flag in the second parameter; a true or unreadable one
    // changes nothing.
    if (!installed || *installed) return;
    const std::string package = param[0].ToString();
    StoreAppTMXNode* tile = StoreAppNode(package);
    if (!tile || AppDownloadLogic::ContainsPackageName(package)) return;
    tile->Recycle();
    if (AppNodeList* list = m_View->GetAppNodeList()) list->DeleteAppNode(tile->gameObject());
    --appCount;
    // Runs after the count is lowered, because LastPage is computed from it: on page 1 with 17
    // tiles, removing one leaves 16, a single page, and the view turns to page 0.
    TurnPage(std::min(CurrentPage, LastPage()));
    storeAppNode.erase(package);
}

void BuiltInAppPresenter::OnGetAppListSuccess(int, const Engine::ObjectArray&) {
    // The listener removes itself at the first success, so later list results do not restart the
    // fill.
    m_Listeners.UnRegister(AndroidEventID::GetAppListSuccess,
                           OnEvent::Bind<&BuiltInAppPresenter::OnGetAppListSuccess>(this));
    StartXRFill();
}

void BuiltInAppPresenter::OnAddAppInfo(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    auto model = AppModelJson::ParseOne(param[0].ToString(), "BuiltInAppPresenter.OnAddAppInfo");
    if (!model || model->appFamily != AppModel::kXRFamily) return;
    // A tile placed for a download is rebound to the installed model where it stands. A new app is
    // appended at the end of the grid, not behind the built-in apps as in the fill.
    if (StoreAppTMXNode* tile = StoreAppNode(model->packageName)) {
        tile->SetData(model);
        return;
    }
    AppNodeList* list = m_View->GetAppNodeList();
    StoreAppTMXNode* tile = list ? list->AddBuildInNode(model) : nullptr;
    if (!tile) return;
    ++appCount;
    storeAppNode[model->packageName] = Engine::Ref<StoreAppTMXNode>(tile);
}

// ---- Pages

int BuiltInAppPresenter::Pages() const { return AppNodeList::PageCount(appCount); }

int BuiltInAppPresenter::LastPage() const { return std::max(Pages() - 1, 0); }

// The content x at which the last page fills the view: 0 for one page or none, and 1920 - 3 * 1920
// = -3840 for three.
float BuiltInAppPresenter::Low() const {
    return AppNodeList::kPageWidth - static_cast<float>(std::max(Pages(), 1)) * AppNodeList::kPageWidth;
}

float BuiltInAppPresenter::ContentX() const {
    Engine::RectTransform* content = m_View ? m_View->Content() : nullptr;
    return content ? content->localPosition().x : 0;
}

void BuiltInAppPresenter::MoveContent(float x, float seconds) {
    Engine::RectTransform* content = m_View ? m_View->Content() : nullptr;
    if (!content) return;
    // One tween at a time, or two would pull the content to different places.
    if (moveTweener) moveTweener->Kill();
    moveTweener = Engine::Tweens::LocalMoveX(content, x, seconds);
}

// The page may lie outside the range; only the target is clamped, with extremitySpace of play
// beyond either end. With two pages, page 2 asks for -3840, is held at or above -1920 -
// extremitySpace, and the completion springs the content back to -1920.
void BuiltInAppPresenter::TurnPage(int page) {
    CurrentPage = page;
    const float low = Low();
    const float target =
        std::clamp(-AppNodeList::kPageWidth * static_cast<float>(page), low - extremitySpace, extremitySpace);
    MoveContent(target, kPageSeconds);
    if (!moveTweener) return;
    moveTweener->SetEase(Engine::Ease::OutQuart).SetId(kMoveTweenId);
    moveTweener->OnComplete([this, life = m_Life.Watch()] {
        // The tween may complete after the presenter is gone, so the token is tested before any
        // member is used. Low is computed afresh because appCount may have changed during the
        // move.
        if (life.expired()) return;
        MoveContent(std::clamp(ContentX(), Low(), 0.0f), kSpringSeconds);
    });
}

void BuiltInAppPresenter::ShowPage(int page) {
    TurnPage(page);
    m_View->SetDotIndex(CurrentPage);
}

// Clamped before the turn, unlike a drag, so a voice command on the first page stays there without
// the overshoot.
void BuiltInAppPresenter::PageUp() { ShowPage(std::max(CurrentPage - 1, 0)); }

void BuiltInAppPresenter::PageDown() { ShowPage(std::min(CurrentPage + 1, LastPage())); }

void BuiltInAppPresenter::OnTouchStart() { temp_x = LibraryGesture(false).x; }

// The content moves three times as far as the finger. Each swipe starts from where the content is
// now, even in the middle of a tween.
void BuiltInAppPresenter::OnSwipe() {
    const float x =
        std::clamp(ContentX() + kSwipeFactor * LibraryGesture(true).x, Low() - extremitySpace, extremitySpace);
    MoveContent(x, kSwipeSeconds);
}

void BuiltInAppPresenter::OnTouchUp() {
    // Start minus release, so a leftward drag is positive and leads to the next page. From 500 to
    // 380 gives 120 and turns; from 500 to 450 gives 50, and the current page slides back into
    // place.
    const float d = temp_x - LibraryGesture(false).x;
    if (std::fabs(d) < kTurnDistance) {
        TurnPage(CurrentPage);
        return;
    }
    // Turned with the unclamped page, so a drag past either end overshoots and springs back.
    // CurrentPage is clamped only afterwards, before the dots use it.
    TurnPage(d > 0 ? CurrentPage + 1 : CurrentPage - 1);
    CurrentPage = std::clamp(CurrentPage, 0, LastPage());
    m_View->SetDotIndex(CurrentPage);
}

// ---- Gestures, home and back

void BuiltInAppPresenter::AttachGestures(bool oneFinger) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    Notice start = Notice::Bind<&BuiltInAppPresenter::OnTouchStart>(this);
    Notice swipe = Notice::Bind<&BuiltInAppPresenter::OnSwipe>(this);
    Notice up = Notice::Bind<&BuiltInAppPresenter::OnTouchUp>(this);
    // Both sets drive the same three handlers, so only one may be attached at a time, or a
    // movement reported by both would be applied twice.
    if (oneFinger) {
        touch.OnTouchStart.AddListener(start);
        touch.OnSwipe.AddListener(swipe);
        touch.OnTouchUp.AddListener(up);
    } else {
        touch.OnTouchStart2Fingers.AddListener(start);
        touch.On2FingerSwipe.AddListener(swipe);
        touch.OnTouchUp2Fingers.AddListener(up);
    }
}

// Takes the three handlers off all six events, so callers need not know which set was attached;
// the finger mode may have changed since. This relies on RemoveListener accepting a callback that
// was not added.
void BuiltInAppPresenter::DetachGestures() {
    auto& touch = VadevFramework::TouchEventController::Instance();
    for (auto* notice : {&touch.OnTouchStart, &touch.OnSwipe, &touch.OnTouchUp, &touch.OnTouchStart2Fingers,
                         &touch.On2FingerSwipe, &touch.OnTouchUp2Fingers})
        for (const Notice& callback :
             {Notice::Bind<&BuiltInAppPresenter::OnTouchStart>(this), Notice::Bind<&BuiltInAppPresenter::OnSwipe>(this),
              Notice::Bind<&BuiltInAppPresenter::OnTouchUp>(this)})
            notice->RemoveListener(callback);
}

// Detaches first, so hooking twice, as a show followed by OnBuiltInAppTouchOpen does, still leaves
// a single set attached.
void BuiltInAppPresenter::HookGestures() {
    isPop = true;
    DetachGestures();
    AttachGestures(VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
}

void BuiltInAppPresenter::UnhookGestures() {
    isPop = false;
    DetachGestures();
}

void BuiltInAppPresenter::OnTouchOpen(int, const Engine::ObjectArray&) { HookGestures(); }

void BuiltInAppPresenter::OnTouchClose(int, const Engine::ObjectArray&) { UnhookGestures(); }

void BuiltInAppPresenter::OnSpaceMode(int, const Engine::ObjectArray& param) {
    auto space = VadevFramework::EventFlag(param, "BuiltInAppPresenter.OnSpaceMode");
    if (!space) return;
    DetachGestures();
    // One finger needs both the event's flag and an enabled space ray; otherwise two fingers turn
    // the pages. isPop stays as it was, so the back handling does not change with the mode.
    AttachGestures(*space && VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
}

void BuiltInAppPresenter::ShowHome() { ShowHomeViewLogic::ShowHome(); }

void BuiltInAppPresenter::OnBackBtnClick() {
    // isPop is true only while the gestures are hooked, so after OnBuiltInAppTouchClose a back
    // press does nothing here.
    if (isPop) ShowHomeViewLogic::ShowHome();
}

}  // namespace Nimbo
