/*
 * Draws the tile of one store package and hands its taps to a StoreAppFlow, which holds the model,
 * cloud record, local path and download that the accessors read back. The SetData overloads bind
 * into the flow, and the flow draws through ShowText, ShowProgress, ShowState and
 * OnDownloadComplete. While a download is running or paused, a coroutine reads its progress each
 * frame and redraws the overlay. Code that unbinds the tile must also stop that routine and hide
 * the overlay, as Recycle does.
 */
#include "store/library/StoreAppTMXNode.h"

#include <algorithm>

#include "engine/core/ComponentTypes.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/android/AndroidUtils.h"
#include "shell/download/AppDownloadLogic.h"
#include "store/library/TileParts.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr int kHideAppDeleteBtn = static_cast<int>(VadevFramework::ViewEventID::HideAppDeleteBtn);
constexpr float kDimmedAlpha = 0.5f;

void ShowGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool shown) {
    if (Engine::CanvasGroup* live = group.Get()) VadevFramework::CanvasGroupExtends::SetActive(live, shown);
}

bool GroupShown(const Engine::Ref<Engine::CanvasGroup>& group) {
    return group && VadevFramework::CanvasGroupExtends::IsActive(group.Get());
}

// Gives Text() a string that outlives the call when there is no label, since it returns a
// reference.
const std::string& Nothing() {
    static const std::string empty;
    return empty;
}

}  // namespace

void StoreAppTMXNode::RegistComponentType() { Engine::ComponentTypes::Register<StoreAppTMXNode>("StoreAppTMXNode"); }

// The long press helper starts without a tile; Awake hands it the game object.
StoreAppTMXNode::StoreAppTMXNode()
    : m_Flow(std::make_unique<StoreAppFlow>(*this, StoreAppFlowVariant::LibraryTile())),
      m_LongPress(nullptr, kHideAppDeleteBtn) {}

StoreAppTMXNode::~StoreAppTMXNode() = default;

void StoreAppTMXNode::Awake() {
    m_LongPress.SetTile(gameObject());
    m_Icon.SetImage(TilePart<Engine::Image>(transform(), "Icon").Get());
    m_Text = TilePart<Engine::Text>(transform(), "Text");
    m_SliderBG = TilePart<Engine::CanvasGroup>(transform(), "Icon/SliderBG");
    m_SliderFG = TilePart<Engine::Image>(transform(), "Icon/SliderBG/SliderFG");
    // The slider children are each looked up twice: the image takes the fill amount, the canvas
    // group shows or hides it.
    m_SliderFGGroup = TilePart<Engine::CanvasGroup>(transform(), "Icon/SliderBG/SliderFG");
    m_SliderPauseFG = TilePart<Engine::Image>(transform(), "Icon/SliderBG/SliderPauseFG");
    m_SliderPauseFGGroup = TilePart<Engine::CanvasGroup>(transform(), "Icon/SliderBG/SliderPauseFG");
    m_Pause = TilePart<Engine::CanvasGroup>(transform(), "Icon/SliderBG/Pause");
    m_Btn = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    m_DeleteBtn = TilePart<VadevFramework::UIOnHoverTap>(transform(), "DeleteBtnBG");
    if (VadevFramework::UIOnHoverTap* button = m_DeleteBtn.Get())
        button->m_TapEvent = [self = Engine::Ref<StoreAppTMXNode>(this)] {
            if (StoreAppTMXNode* node = self.Get()) node->Delete();
        };
    // CanDelete is passed as a callback, not as a value, because the pending list changes after
    // Awake.
    m_LongPress.Bind(
        m_DeleteBtn ? m_DeleteBtn->gameObject() : nullptr, m_Btn.Get(),
        [self = Engine::Ref<StoreAppTMXNode>(this)] {
            if (StoreAppTMXNode* node = self.Get()) node->OnBtnClick();
        },
        [self = Engine::Ref<StoreAppTMXNode>(this)] { return self && self->CanDelete(); });
    HideOverlay();
}

// Assigning the handler replaces the former one, so repeated enabling does not stack taps.
void StoreAppTMXNode::OnEnable() { BindTap(); }

void StoreAppTMXNode::BindTap() {
    if (VadevFramework::UIOnHoverTap* button = m_Btn.Get())
        button->m_TapEvent = [self = Engine::Ref<StoreAppTMXNode>(this)] {
            if (StoreAppTMXNode* node = self.Get()) node->OnBtnClick();
        };
}

// OnEnable does not restart the progress routine stopped here; the next ShowState for a running or
// paused download does.
void StoreAppTMXNode::OnDisable() {
    StopProgressRoutine();
    m_LongPress.Disable();
}

// ---- Binding

const std::shared_ptr<AppModel>& StoreAppTMXNode::appModel() const { return m_Flow->Model(); }

const std::shared_ptr<StoreAppTMXNode::AppInfoData>& StoreAppTMXNode::appInfoData() const { return m_Flow->Record(); }

// Like the other accessors, this returns a reference into the flow; copy the value before
// rebinding or unbinding.
const std::string& StoreAppTMXNode::localPath() const { return m_Flow->LocalPath(); }

const std::shared_ptr<DownloadFile>& StoreAppTMXNode::downloader() const { return m_Flow->Download(); }

std::string StoreAppTMXNode::PackageName() const {
    // The first package of the list counts; a record with an empty list falls back to the model's
    // name.
    if (const auto& record = appInfoData(); record && record->data && !record->data->appPackageList.empty())
        return record->data->appPackageList.front().appPackagePath;
    return appModel() ? appModel()->packageName : std::string();
}

void StoreAppTMXNode::SetData(std::shared_ptr<AppModel> model) {
    // The existing cloud record is bound again with the model, so a tile that is fetching an
    // update keeps both. A null model is bound too, but leaves text and icon untouched.
    m_Flow->Bind(appInfoData(), model);
    if (!model) return;
    ShowText(model->appName);
    HideOverlay();
    m_Icon.Load(model->iconUri);
}

void StoreAppTMXNode::SetData(std::shared_ptr<AppInfoData> record) {
    if (appInfoData() || !record) return;
    m_Flow->Bind(record, appModel());
    if (appInfoData() && appInfoData()->data) m_Icon.Load(appInfoData()->data->appIconOssUrl);
}

void StoreAppTMXNode::OnBtnClick() { m_Flow->Tap(); }

// ---- Drawing

const std::string& StoreAppTMXNode::Text() const { return m_Text ? m_Text->text() : Nothing(); }

bool StoreAppTMXNode::OverlayShown() const { return GroupShown(m_SliderBG); }

bool StoreAppTMXNode::PauseShown() const { return GroupShown(m_Pause); }

float StoreAppTMXNode::IconAlpha() const { return m_Icon.Image() ? m_Icon.Image()->color().a : 0; }

void StoreAppTMXNode::ShowText(const std::string& text) {
    if (Engine::Text* label = m_Text.Get()) label->SetText(text);
}

// The fill covers what is still to load: progress 0.25 gives a fill of 0.75.
void StoreAppTMXNode::ShowProgress(float progress) { SetFill(1 - progress); }

void StoreAppTMXNode::ShowState(StoreAppState state) {
    if (state == StoreAppState::Unbound) return;
    // Only an installed, current app shows in full colour; anything fetched or to fetch is dimmed.
    m_Icon.SetAlpha(state == StoreAppState::Open ? 1 : kDimmedAlpha);
    if (state != StoreAppState::Downloading && state != StoreAppState::Paused) return;
    // Sets the look at once, because the routine does so only after its first yield.
    if (const auto& download = downloader()) ShowLook(download->state);
    StartProgressRoutine();
}

void StoreAppTMXNode::OnDownloadComplete() {
    // The routine stops before the overlay is hidden, or its next step could draw over the
    // finished look.
    StopProgressRoutine();
    HideOverlay();
    ShowText(VadevFramework::TDLanguageTable::Get("LabInstall"));
    m_LongPress.HideBtn();
}

void StoreAppTMXNode::ShowLook(DownloadFile::StateType state) {
    // Pause and End share the paused look; every other state shows the running fill without the
    // badge.
    const bool paused = state == DownloadFile::StateType::Pause || state == DownloadFile::StateType::End;
    ShowGroup(m_SliderFGGroup, !paused);
    ShowGroup(m_SliderPauseFGGroup, paused);
    ShowGroup(m_Pause, paused);
}

void StoreAppTMXNode::SetFill(float amount) {
    // Both fills get the same amount, so switching between running and paused does not make the
    // circle jump.
    for (const auto& fill : {m_SliderFG, m_SliderPauseFG})
        if (Engine::Image* image = fill.Get()) image->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

void StoreAppTMXNode::HideOverlay() {
    for (const auto* group : {&m_SliderBG, &m_SliderFGGroup, &m_SliderPauseFGGroup, &m_Pause}) ShowGroup(*group, false);
}

void StoreAppTMXNode::StartProgressRoutine() {
    // Allows one routine at a time. An inactive tile starts none, so ShowState has to be called
    // again once it is active.
    if (m_ProgressRoutine.IsRunning() || !gameObject()->activeInHierarchy()) return;
    m_ProgressRoutine = StartCoroutine(ProgressRoutine());
}

void StoreAppTMXNode::StopProgressRoutine() {
    if (m_ProgressRoutine.IsRunning()) StopCoroutine(m_ProgressRoutine);
    m_ProgressRoutine = {};
}

Engine::Routine StoreAppTMXNode::ProgressRoutine() {
    ShowGroup(m_SliderBG, true);
    // The first read waits a frame, so a download set later in the same frame is still found.
    co_yield nullptr;
    if (!downloader()) co_return;
    // The download is fetched anew each frame, so a rebind is noticed, and the local pointer keeps
    // it alive for the step. When it disappears, the loop ends and leaves the overlay as it
    // stands.
    while (const std::shared_ptr<DownloadFile> download = downloader()) {
        const float progress = download->progress();
        // Draws the same finished look as OnDownloadComplete, so it does not matter which of the
        // two comes first.
        if (progress >= 1.0f) {
            HideOverlay();
            ShowText(VadevFramework::TDLanguageTable::Get("LabInstall"));
            co_return;
        }
        ShowLook(download->state);
        SetFill(1 - progress);
        co_yield nullptr;
    }
}

// ---- Long press and delete

bool StoreAppTMXNode::CanDelete() const {
    const auto& record = appInfoData();
    if (!record || !record->data) return false;
    const auto& pending = AppDownloadLogic::SaveDownloadFileList();
    // Matching goes by the record's appId, so a tile with just an installed-app model can't be
    // deleted here.
    return std::find(pending.begin(), pending.end(), record->data->appId) != pending.end();
}

void StoreAppTMXNode::OnPointerEnter(Engine::PointerEventData&) { m_LongPress.PointerEnter(); }

void StoreAppTMXNode::OnPointerExit(Engine::PointerEventData&) { m_LongPress.PointerExit(); }

// Cancels through the flow without redrawing the tile; that is the job of DeleteRefreshUI.
void StoreAppTMXNode::Delete() {
    m_LongPress.HideBtn();
    m_Flow->Cancel();
}

void StoreAppTMXNode::DeleteRefreshUI() {
    // Package name and model are copied first, because Bind and Unbind below change what the
    // accessors refer to.
    const std::string package = PackageName();
    const bool installed = !package.empty() && AndroidUtils::isAppInstalled(package);
    std::shared_ptr<AppModel> model = appModel();
    // An installed app with a model drops its record and shows its name again. With a record alone
    // it keeps the record and shows that name. An app that is not installed leaves the tile empty.
    if (installed && model) {
        m_Flow->Bind(nullptr, model);
        ShowText(model->appName);
    } else if (installed && appInfoData() && appInfoData()->data) {
        ShowText(appInfoData()->data->appName);
    } else if (!installed) {
        m_Flow->Unbind();
        ShowText("");
        m_Icon.Clear();
    }
    StopProgressRoutine();
    m_Icon.SetAlpha(1);
    HideOverlay();
}

void StoreAppTMXNode::Recycle() {
    m_Flow->Unbind();
    StopProgressRoutine();
    ShowText("");
    m_Icon.Clear();
    // Restores full alpha, or the tile's next user could start at the 0.5 of an unfinished
    // download.
    m_Icon.SetAlpha(1);
    HideOverlay();
}

}  // namespace Nimbo
