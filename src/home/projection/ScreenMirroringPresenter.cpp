/*
 * Lays out the pages and dots once from the model, then hooks up back, gestures and voice on each
 * show and takes them off on each hide. A swipe runs from TwoTouchStart, which notes the start,
 * through OnTwoFingersSwipe, which drags the strip, to SwipeEnd, whose tween ends in
 * TweenerOnComplete. Icon loads and the turn tween finish later, so their callbacks check a watch
 * on m_Life before they touch the presenter.
 */
#include "home/projection/ScreenMirroringPresenter.h"

#include <vector>

#include "engine/tween/Tweens.h"
#include "framework/core/Container.h"
#include "framework/tables/TDLanguage.h"
#include "home/desktop/AppListIconLogic.h"
#include "home/projection/AppListItem.h"
#include "home/projection/ProjectionPaging.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/navigation/BackLogic.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

// The same key serves all apps; the app's name, passed as the word, tells the entries apart.
constexpr const char* kMirrorVoiceKey = "OpenVoice";

// Push and Pop each build this action anew, so both must go through here to name the same method
// and presenter.
BackLogic::Action MirrorBack(ScreenMirroringPresenter* presenter) {
    return BackLogic::Action::Bind<&ScreenMirroringPresenter::OnBackBtnDown>(presenter);
}

// The touch pad's gesture of this frame, if any.
const Platform::Gesture* MirrorGesture() {
    const auto& gesture = VadevFramework::TouchEventController::Instance().CurrentGestureure();
    return gesture ? &*gesture : nullptr;
}

// The two-finger touch down is only noted, as the pad reports it.
void MirrorTouchDown() {}

}  // namespace

void ScreenMirroringPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    // m_Model is filled from outside; its users below check it for null, and without a model there
    // are no pages.
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

std::shared_ptr<IRefreshModel> ScreenMirroringPresenter::RefreshModel() const {
    return VadevFramework::Container::Resolve<IRefreshModel>(kRefreshModelName);
}

float ScreenMirroringPresenter::ViewportWidth() const {
    Engine::RectTransform* viewport = m_View->AppListTransform();
    return viewport ? viewport->rect().width : 0;
}

void ScreenMirroringPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (auto refresh = RefreshModel()) refresh->SetRefreshFlag(true);
    // The count is taken once here. OnGetItemByIndex, the swipes and the dots all rely on it, so
    // they agree on the number of pages.
    mPageCount = m_Model ? ProjectionPaging::PageCount(static_cast<int>(m_Model->ARAppList().size())) : 0;
    m_View->PageList().InitListView(
        mPageCount, [this](AppPageList& list, int pageIndex) { return OnGetItemByIndex(list, pageIndex); });
    m_View->InitDot(mPageCount);
}

void ScreenMirroringPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    BackLogic::Instance().Push(MirrorBack(this));
    RegisterGestures(true);
    auto refresh = RefreshModel();
    // The flag is only read here, so it stays true until OpenApp clears it. The strip and
    // m_CurrentPage are reset together, or the dots would mark a page other than the one in view.
    if (refresh && refresh->RefreshFlag()) {
        if (Engine::RectTransform* content = m_View->Content()) content->SetLocalPosition(glm::vec3(0));
        m_CurrentPage = 0;
    }
    m_View->SetDotIndex(m_CurrentPage);
    RegisterVoice();
}

void ScreenMirroringPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    BackLogic::Instance().Pop(MirrorBack(this));
    RegisterGestures(false);
    UnRegisterVoice();
}

void ScreenMirroringPresenter::OnDestroy() {
    // Covers a destroy without a hide before it, as the touch controller would otherwise keep
    // delegates bound to this presenter.
    RegisterGestures(false);
    PresenterBase::OnDestroy();
}

void ScreenMirroringPresenter::OnBackBtnDown() {
    if (auto refresh = RefreshModel()) refresh->SetRefreshFlag(true);
    VadevFramework::UIManager::Instance().Pop();
}

void ScreenMirroringPresenter::RegisterGestures(bool registered) {
    using Notice = Engine::Delegate<void()>;
    auto& touch = VadevFramework::TouchEventController::Instance();
    const Notice end = Notice::Bind<&ScreenMirroringPresenter::SwipeEnd>(this);
    const Notice start = Notice::Bind<&ScreenMirroringPresenter::TwoTouchStart>(this);
    const Notice swipe = Notice::Bind<&ScreenMirroringPresenter::OnTwoFingersSwipe>(this);
    const Notice down = Notice::Bind<&MirrorTouchDown>();
    // Removing comes first in both cases, so registering twice still leaves one listener of each
    // kind.
    touch.OnTouchUp2Fingers.RemoveListener(end);
    touch.OnTouchStart2Fingers.RemoveListener(start);
    touch.On2FingerSwipe.RemoveListener(swipe);
    touch.OnTouchDown2Fingers.RemoveListener(down);
    if (!registered) return;
    touch.OnTouchUp2Fingers.AddListener(end);
    touch.OnTouchStart2Fingers.AddListener(start);
    touch.On2FingerSwipe.AddListener(swipe);
    touch.OnTouchDown2Fingers.AddListener(down);
}

void ScreenMirroringPresenter::RegisterVoice() {
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice || !m_Model) return;
    // The three lists run in parallel: position i in each belongs to the same app, which is why a
    // skipped record must add to none of them.
    std::vector<std::string> keys;
    std::vector<IOfflineVoiceCommandLogic::Callback> actions;
    std::vector<std::string> words;
    for (const auto& record : m_Model->ARAppDataList()) {
        if (!record || !record->appModel) continue;
        keys.emplace_back(kMirrorVoiceKey);
        words.push_back(VadevFramework::TDLanguageTable::Get(record->appModel->appName));
        // The record is captured by value and stays alive as long as the voice service holds the
        // action.
        actions.emplace_back([this, record, life = m_Life.Watch()] {
            if (!life.expired()) OpenApp(record);
        });
    }
    voice->RegisterInstructList(keys, actions, words);
}

void ScreenMirroringPresenter::UnRegisterVoice() {
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice || !m_Model) return;
    std::vector<std::string> keys;
    std::vector<std::string> words;
    for (const auto& app : m_Model->ARAppList()) {
        if (!app) continue;
        keys.emplace_back(kMirrorVoiceKey);
        words.push_back(VadevFramework::TDLanguageTable::Get(app->appName));
    }
    voice->UnRegisterInstructList(keys, words);
}

Engine::GameObject* ScreenMirroringPresenter::OnGetItemByIndex(AppPageList& list, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= mPageCount || !m_Model) return nullptr;
    Engine::GameObject* page = list.NewListViewItem();
    if (!page) return nullptr;
    auto* item = page->GetComponent<AppListItem>();
    // A page object that already has its AppListItem is only refreshed; adding the component, Init
    // and the tap handler happen once per page object.
    if (!item) {
        item = page->AddComponent<AppListItem>();
        item->Init();
        item->OpenApp = [this](const std::shared_ptr<ARAppData>& record) { OpenApp(record); };
    }
    const auto& records = m_Model->ARAppDataList();
    const int slots = static_cast<int>(item->Slots().size());
    // Holds the count of the page asked for last, not a total.
    itemCount = ProjectionPaging::ItemCount(pageIndex, slots, static_cast<int>(m_Model->ARAppList().size()));
    // With 21 slots page 2 starts at record 42; if 45 records exist and itemCount is 3, it shows
    // records 42 to 44. The second loop bound guards against a record list shorter than the count.
    const size_t first = static_cast<size_t>(pageIndex) * static_cast<size_t>(slots);
    std::vector<std::shared_ptr<ARAppData>> shown;
    for (size_t i = first; i < first + static_cast<size_t>(itemCount) && i < records.size(); ++i)
        shown.push_back(records[i]);
    item->Refresh(pageIndex, shown);
    return page;
}

void ScreenMirroringPresenter::OpenApp(const std::shared_ptr<ARAppData>& record) {
    if (!record || !record->appModel) return;
    std::shared_ptr<AppModel> app = record->appModel;
    AppListIconLogic::LoadTexture(
        app->iconUri, [this, record, app, life = m_Life.Watch()](std::shared_ptr<Engine::Sprite> sprite) {
            if (life.expired() || !sprite) return;
            // Cleared only once the icon has arrived, so a failed load does not change where the
            // next show starts.
            if (auto refresh = RefreshModel()) refresh->SetRefreshFlag(false);
            // The slot is read now rather than at the tap, since the load may take time; without
            // one the app opens from a zero position and size.
            Engine::RectTransform* slot = record->itemRender.Get();
            const glm::vec3 position = slot ? slot->position() : glm::vec3(0);
            const glm::vec2 size = slot ? glm::vec2(slot->rect().width, slot->rect().height) : glm::vec2(0);
            OpenAppLogic::OpenApp(app->packageName, std::move(sprite), position, size, 0, 1);
        });
}

void ScreenMirroringPresenter::MoveContent(float x, float seconds) {
    Engine::RectTransform* content = m_View->Content();
    if (!content) return;
    moveTweener = Engine::Tweens::LocalMoveX(content, x, seconds);
}

void ScreenMirroringPresenter::TwoTouchStart() {
    // Without a gesture the earlier start value stays.
    if (const Platform::Gesture* gesture = MirrorGesture()) temp_x = gesture->position.x;
}

void ScreenMirroringPresenter::OnTwoFingersSwipe() {
    const Platform::Gesture* gesture = MirrorGesture();
    Engine::RectTransform* content = m_View->Content();
    if (!gesture || !content || mPageCount <= 0) return;
    // The target is worked out from where the strip is now, so each event adds to the last: a
    // deltaX of 10 asks for 30 units before the limits apply.
    MoveContent(
        ProjectionPaging::FollowX(content->localPosition().x, gesture->deltaPosition.x, ViewportWidth(), mPageCount),
        kFollowSeconds);
}

void ScreenMirroringPresenter::SwipeEnd() {
    const Platform::Gesture* gesture = MirrorGesture();
    // The content check also guards moveTweener below, which MoveContent sets only when there is a
    // content.
    if (!gesture || !m_View->Content()) return;
    const ProjectionPaging::Turn turn =
        ProjectionPaging::SwipeEnd(temp_x, gesture->position.x, m_CurrentPage, ViewportWidth(), mPageCount);
    // From 300 to 220 is 80 units, short of the 100 a turn needs, so page and dots stay; 300 to
    // 200 is enough.
    if (!turn.turned) return;
    MoveContent(turn.targetX, kTurnSeconds);
    moveTweener->SetEase(Engine::Ease::OutQuart).SetId(kTurnTweenId);
    // targetX may lie past the pages, so the spring back has to wait until this tween has ended.
    moveTweener->OnComplete([this, life = m_Life.Watch()] {
        if (!life.expired()) TweenerOnComplete();
    });
    // Updated before the tween ends, so the dots change at once and a quick second swipe counts
    // from the new page.
    m_CurrentPage = turn.page;
    m_View->SetDotIndex(m_CurrentPage);
}

void ScreenMirroringPresenter::TweenerOnComplete() {
    Engine::RectTransform* content = m_View ? m_View->Content() : nullptr;
    if (!content) return;
    MoveContent(ProjectionPaging::SnapX(content->localPosition().x, ViewportWidth(), mPageCount), kSnapSeconds);
}

}  // namespace Nimbo
