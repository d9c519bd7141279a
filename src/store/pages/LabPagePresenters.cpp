/*
 * Drives two card pages from answers that arrive later. Showing a page gives it a new number,
 * clears its cards and sends requests that carry the number; an answer must match the number still
 * current before it may touch the view, and hiding sets the current one to zero. An accepted
 * answer gets a card from the view, binds its button with ShowView and has the list measured
 * again. The laboratory page works in two steps, a group reply and then a request per app, while
 * the installed-app page asks per app at once and keeps a timer for a list that stays empty.
 */
#include "store/pages/LabPagePresenters.h"

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tasks/Timer.h"
#include "shell/apps/InstallAppController.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/CommandRunner.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/tips/ShowTipManager.h"
#include "shell/toast/Toast.h"
#include "store/pages/StorePresenter.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::TDLanguageTable;
using VadevFramework::NetworkModule::MediaDisplayData;

// Empty text counts as blank too: find_first_not_of returns npos when there is no character
// outside the set, or none at all.
bool LabPageBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

void LabPagePop() { VadevFramework::UIManager::Instance().Pop(); }

}  // namespace

// The callbacks read m_View when they run and test it for null, so the input helper can be built
// before a view is there.
StoreLaboratoryPresenter::StoreLaboratoryPresenter()
    : m_Input(
          LabPagePop,
          [this] {
              if (m_View) m_View->ShowBottom(false);
          },
          [this] { return m_View ? m_View->SwipeList() : nullptr; }) {}

// m_Model is assigned nowhere else in this class; declaring it offers it to the auto build. Later
// code still copes with a null model.
void StoreLaboratoryPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

void StoreLaboratoryPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    IsInitAppList = false;
    if (Engine::Button* back = m_View->BackButton()) back->onClick.AddListener(LabPagePop);
}

void StoreLaboratoryPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    // Numbers start at 1, so 0 can mean hidden. If showing 1 is hidden and the page opens again,
    // the number is 2 and an answer still carrying 1 no longer matches.
    m_Showing = ++m_Showings;
    IsInitAppList = false;
    m_View->ClearCardList();
    VadevFramework::NetworkModule::QueryMediaDisplayTask::Param param{{"nimbo", StorePresenter::QueryLanguage()},
                                                                      "application"};
    // The flag and the cards are reset before this call, so even an answer given inside it would
    // find a clean start. The callback tests the life token before it touches the presenter, which
    // may be gone by then.
    VadevFramework::NetworkModule::QueryMediaDisplayTask().Query(
        param, [this, life = m_Life.Watch(), showing = m_Showing](bool success, std::shared_ptr<Result> result) {
            if (!life.expired()) OnMediaDisplay(showing, success, std::move(result));
        });
    if (m_View->SwipeList()) m_View->SwipeList()->Enable();
    m_Input.Begin();
}

void StoreLaboratoryPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    // No request ever passes the check with 0, so answers still on their way are dropped from here
    // on.
    m_Showing = 0;
    if (m_View->SwipeList()) m_View->SwipeList()->Disable();
    m_Input.End();
}

void StoreLaboratoryPresenter::OnDestroy() {
    // Ended here as well, for a presenter that is destroyed without being hidden first.
    m_Input.End();
    PresenterBase::OnDestroy();
}

// Checks the showing first, then whether the page is built, and the content last. A failed reply
// leaves IsInitAppList false, so a later good reply in the same showing can still build the page.
void StoreLaboratoryPresenter::OnMediaDisplay(unsigned showing, bool success, std::shared_ptr<Result> result) {
    if (showing == 0 || showing != m_Showing) {
        Engine::Debug::Log("StoreLaboratoryPresenter: an answer for a showing that has ended is dropped");
        return;
    }
    if (IsInitAppList) {
        Engine::Debug::Log("StoreLaboratoryPresenter: a further answer for a built page is dropped");
        return;
    }
    if (!success || !result || !result->Object || result->Object->empty()) {
        Toast::Show(TDLanguageTable::Get("StoreAppError"), kToastSeconds);
        return;
    }
    if (m_Model) m_Model->SetAppList(result);
    const std::int32_t wanted = m_Model ? m_Model->ResourceId() : 0;
    const std::string language = StorePresenter::AppInfoLanguage();
    for (const MediaDisplayData& group : *result->Object) {
        if (group.type != "B-5" || group.resourceId != wanted) continue;
        if (Engine::Text* title = m_View->Title()) title->SetText(group.name);
        // Each app is asked for separately and new cards go last, so the cards follow the order of
        // the answers: if the second app answers first, its card is made first.
        for (const MediaDisplayData::CardContents& item : group.cardContents) {
            if (LabPageBlank(item.resourceUrl)) continue;
            AppDownloadLogic::GetAppInfoData(
                item.resourceUrl, language,
                [this, life = m_Life.Watch(), showing](bool ok, std::shared_ptr<AppInfoData> record, long) {
                    if (!life.expired()) OnAppInfo(showing, ok, record);
                });
        }
    }
    // Set whatever the loop found: a reply without a matching group also uses up the showing,
    // without a toast.
    IsInitAppList = true;
}

void StoreLaboratoryPresenter::OnAppInfo(unsigned showing, bool success, const std::shared_ptr<AppInfoData>& record) {
    if (showing == 0 || showing != m_Showing) {
        Engine::Debug::Log("StoreLaboratoryPresenter: an app answer for a showing that has ended is dropped");
        return;
    }
    if (!success || !record || !record->data) {
        Toast::Show(TDLanguageTable::Get("GetAppError"), kToastSeconds);
        return;
    }
    if (record->data->appPackageList.empty()) return;
    // The first package's path is the key under which CreateLaboratoryCard notes the card. That
    // method does not look for a duplicate itself, so the test has to come before it.
    if (m_View->CardDic().contains(record->data->appPackageList.front().appPackagePath)) return;
    if (LaboratoryCardItemRender* card = m_View->CreateLaboratoryCard(record)) card->ShowView(record);
    m_View->CalculateHight();
}

MyAppLibraryPresenter::MyAppLibraryPresenter()
    : m_Input([this] { OnBack(); },
              [this] {
                  if (m_View) m_View->ShowBottom(false);
              },
              [this] { return m_View ? m_View->SwipeList() : nullptr; }) {}

void MyAppLibraryPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (Engine::Button* title = m_View->HomeRecommendButton()) title->onClick.AddListener(LabPagePop);
}

void MyAppLibraryPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Showing = ++m_Showings;
    m_View->ClearCardList();
    if (const AppList* apps = InstallAppController::Instance().TMXAppList()) {
        const std::string language = StorePresenter::AppInfoLanguage();
        // The app is captured along with the showing, so that a failed answer can still produce a
        // card from the installed record.
        for (const std::shared_ptr<AppModel>& app : *apps) {
            if (!app) continue;
            AppDownloadLogic::GetAppInfoDataByPath(app->packageName, language,
                                                   [this, life = m_Life.Watch(), showing = m_Showing, app](
                                                       bool ok, std::shared_ptr<AppInfoData> record, long) {
                                                       if (!life.expired()) OnAppInfo(showing, app, ok, record);
                                                   });
        }
    }
    // An offset left from scrolling in an earlier showing would otherwise carry over to the new
    // list.
    if (Engine::RectTransform* content = m_View->Content()) content->SetAnchoredPosition(glm::vec2(0));
    if (m_View->SwipeList()) m_View->SwipeList()->Enable();
    m_Input.Begin();
    // timerId returns to -1 as soon as the timer fires, so hiding or destroying the page later
    // does not cancel a timer that has already run.
    timerId = VadevFramework::Timer::Instance().Post2Scale(
        [this, life = m_Life.Watch()](int) {
            if (life.expired()) return;
            timerId = -1;
            ShowLocalList();
        },
        kFallbackSeconds);
}

void MyAppLibraryPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Showing = 0;
    if (m_View->SwipeList()) m_View->SwipeList()->Disable();
    m_Input.End();
    // ShowLocalList does not check the showing number, so the timer must not outlive the showing.
    // Left running after a hide at 2 seconds and a return at 3, it would fill the new list after
    // only 3 seconds.
    if (timerId != -1) VadevFramework::Timer::Instance().Cancel(timerId);
    timerId = -1;
}

void MyAppLibraryPresenter::OnDestroy() {
    m_Input.End();
    if (timerId != -1) VadevFramework::Timer::Instance().Cancel(timerId);
    timerId = -1;
    PresenterBase::OnDestroy();
}

// A failure and a record without packages are treated alike: both fall to the overload that takes
// the installed app. Either overload may return null for a package already listed, and then
// ShowView is skipped and the card's button stays as it was.
void MyAppLibraryPresenter::OnAppInfo(unsigned showing, const std::shared_ptr<AppModel>& app, bool success,
                                      const std::shared_ptr<AppInfoData>& record) {
    if (showing == 0 || showing != m_Showing) {
        Engine::Debug::Log("MyAppLibraryPresenter: an app answer for a showing that has ended is dropped");
        return;
    }
    if (success && record && record->data && !record->data->appPackageList.empty()) {
        if (LaboratoryCardItemRender* card = m_View->CreateMyAppCard(record)) card->ShowView(record);
    } else if (LaboratoryCardItemRender* card = m_View->CreateMyAppCard(app)) {
        card->ShowView(nullptr);
    }
    m_View->CalculateHight();
}

void MyAppLibraryPresenter::ShowLocalList() {
    // One card is enough to stop the fallback, even while other answers are still due; those add
    // their cards through OnAppInfo.
    if (!m_View->CardDic().empty()) return;
    m_View->ClearCardList();
    const AppList* apps = InstallAppController::Instance().TMXAppList();
    if (!apps) return;
    for (const std::shared_ptr<AppModel>& app : *apps) {
        // A null entry needs no test here, because CreateMyAppCard returns null for it.
        if (LaboratoryCardItemRender* card = m_View->CreateMyAppCard(app)) card->ShowView(nullptr);
        m_View->CalculateHight();
    }
}

// Without the update flag, back is a plain pop. With it, this view is quit and the store command
// run instead; the flag is then cleared, so the next back pops again.
void MyAppLibraryPresenter::OnBack() {
    auto& tips = ShowTipManager::Instance();
    if (!tips.IsUpdate()) {
        LabPagePop();
        return;
    }
    VadevFramework::UIManager::Instance().Quit(static_cast<int>(ViewId::MyAppLibraryView),
                                               VadevFramework::QuitOptions::LeaveStack);
    CommandRunner::Execute(CommandID::ARStore);
    tips.SetIsUpdate(false);
}

}  // namespace Nimbo
