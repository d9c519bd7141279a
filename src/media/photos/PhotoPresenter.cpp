/*
 * Runs the photo viewer: steps through the shared file list, loads the picture and its settings,
 * and routes swipes, taps, voice words and the back key. Every change of photo takes one path: the
 * index is set, RequestSetting hands the path to the model, and the model's callback runs
 * LoadPhoto. What OnShowStart registers, OnHideStart takes back, including the head-tracking state
 * found on entry.
 */
#include "media/photos/PhotoPresenter.h"

#include "engine/core/Debug.h"
#include "framework/core/AutoBuildFields.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/textures/TextureLoader.h"
#include "media/photos/PhotoProportion.h"
#include "media/photos/PhotoStepping.h"
#include "shell/navigation/BackLogic.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/util/IRefreshModel.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::TouchEventController;
using VadevFramework::ViewEventID;
using PhotoTouch = Engine::Delegate<void()>;

constexpr int kPhotoRefreshModel = 17;

// May return null, so each caller tests it.
std::shared_ptr<IRefreshModel> PhotoFileManagerRefresh() {
    return VadevFramework::Container::Resolve<IRefreshModel>(kPhotoRefreshModel);
}

BackLogic::Action PhotoBackHandler(PhotoPresenter* presenter) {
    return BackLogic::Action::Bind<&PhotoPresenter::OnBackBtnDown>(presenter);
}

// Null for an index outside the list or an empty entry: with 3 photos, index 3 gives null. The
// pointer leads into the list and holds only until the list changes.
const FileDataRef* PhotoEntryAt(const std::vector<FileDataRef>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return nullptr;
    return &list[index];
}

}  // namespace

void PhotoPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    // Both models must be filled before the first show, as RequestSetting uses them unchecked.
    fields.Field(m_FileModel);
    fields.Field(m_PhotoModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void PhotoPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_AspectRatio = 16.0f / 9.0f;
    // Listens for taps only between the first action and the second; the life watch keeps a late
    // hover from reaching a destroyed presenter.
    if (auto* hover = m_View->HoverEvent())
        hover->SetAction(
            [this, life = m_Life.Watch()] {
                if (!life.expired()) SetHoverTapListening(true);
            },
            [this, life = m_Life.Watch()] {
                if (!life.expired()) SetHoverTapListening(false);
            });
}

// ---- Showing and hiding

void PhotoPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    auto& threeDof = VadevFramework::ThreeDofManager::Instance();
    // Must be read before RequestSetting, which may switch head tracking on through
    // ChangeScreenType and FreeMode. FreeModeExit puts this value back.
    isSpaceMode = threeDof.IsThreeDofEnable();
    m_View->ShowSubView(true);
    RequestSetting();
    BindSwipes(threeDof.IsSpaceRayEnable());
    BackLogic::Instance().Push(PhotoBackHandler(this));
    m_Listeners.Register(VadevFramework::AndroidEventID::HomeBtnDown, OnEvent::Bind<&PhotoPresenter::OnHomeDown>(this));
    m_Listeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&PhotoPresenter::OnSpaceMode>(this));
    SetVoiceWords(true);
}

void PhotoPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_View->ShowSubView(false);
    UnbindSwipes();
    // The second hover action may not have run when the viewer hides, so the tap listener is
    // removed here as well.
    SetHoverTapListening(false);
    // The handler is built anew from the same method and object, so it must match the one pushed
    // in OnShowStart.
    BackLogic::Instance().Pop(PhotoBackHandler(this));
    m_Listeners.UnRegister(VadevFramework::AndroidEventID::HomeBtnDown,
                           OnEvent::Bind<&PhotoPresenter::OnHomeDown>(this));
    m_Listeners.UnRegister(ViewEventID::OnSpaceMode, OnEvent::Bind<&PhotoPresenter::OnSpaceMode>(this));
    EventSystemManager::Instance().Send(ViewEventID::CloseLoadThumbnail);
    SetVoiceWords(false);
    FreeModeExit();
}

// Swiping left goes to the next photo and right to the one before, with one finger when the space
// ray is on and with two otherwise.
void PhotoPresenter::BindSwipes(bool oneFinger) {
    TouchEventController& touch = TouchEventController::Instance();
    const auto next = PhotoTouch::Bind<&PhotoPresenter::ShowNext>(this);
    const auto before = PhotoTouch::Bind<&PhotoPresenter::ShowBefore>(this);
    if (oneFinger) {
        touch.OnSwipeLeftEnd.AddListener(next);
        touch.OnSwipeRightEnd.AddListener(before);
    } else {
        touch.OnSwipeLeftEnd2Fingers.AddListener(next);
        touch.OnSwipeRightEnd2Fingers.AddListener(before);
    }
}

void PhotoPresenter::UnbindSwipes() {
    TouchEventController& touch = TouchEventController::Instance();
    const auto next = PhotoTouch::Bind<&PhotoPresenter::ShowNext>(this);
    const auto before = PhotoTouch::Bind<&PhotoPresenter::ShowBefore>(this);
    // Which pair was bound is not remembered, so both are removed.
    touch.OnSwipeLeftEnd.RemoveListener(next);
    touch.OnSwipeRightEnd.RemoveListener(before);
    touch.OnSwipeLeftEnd2Fingers.RemoveListener(next);
    touch.OnSwipeRightEnd2Fingers.RemoveListener(before);
}

void PhotoPresenter::SetVoiceWords(bool on) {
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice) return;
    if (!on) {
        voice->UnRegisterVoice(kPageUpKey, "");
        voice->UnRegisterVoice(kPageDownKey, "");
        return;
    }
    // The handlers hold the bare presenter, so the words must be unregistered when the viewer
    // hides.
    voice->RegisterVoice(
        kPageUpKey, [this] { ShowBefore(); }, "", false);
    voice->RegisterVoice(
        kPageDownKey, [this] { ShowNext(); }, "", false);
}

void PhotoPresenter::SetHoverTapListening(bool listen) {
    TouchEventController& touch = TouchEventController::Instance();
    const auto tap = PhotoTouch::Bind<&PhotoPresenter::OnSimpleTap>(this);
    // Removed first so that two calls with true leave one listener, not two.
    touch.OnSimpleTap.RemoveListener(tap);
    if (listen) touch.OnSimpleTap.AddListener(tap);
}

void PhotoPresenter::OnSimpleTap() { ShowSettingPanel(false); }

void PhotoPresenter::OnBackBtnDown() {
    // Set before Pop, so the flag is already in place when the viewer closes.
    if (auto refresh = PhotoFileManagerRefresh()) refresh->SetRefreshFlag(false);
    VadevFramework::UIManager::Instance().Pop();
}

void PhotoPresenter::OnHomeDown(int, const Engine::ObjectArray&) {
    if (auto refresh = PhotoFileManagerRefresh()) refresh->SetKeepLoadFlag(false);
}

void PhotoPresenter::OnSpaceMode(int, const Engine::ObjectArray& param) {
    // The old pair goes first, or one-finger and two-finger swipes would both be bound after a
    // switch.
    UnbindSwipes();
    const bool* spaceMode = param.empty() ? nullptr : param[0].As<bool>();
    // An event without a bool as its first parameter counts as false and binds the two-finger
    // swipes.
    BindSwipes(spaceMode && *spaceMode && VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
}

// ---- Showing a photo

void PhotoPresenter::RequestSetting() {
    const FileDataRef* entry = PhotoEntryAt(m_FileModel->FileDataList(), m_PhotoModel->Index());
    // With no entry or no photo the path becomes empty; the model then reports false and LoadPhoto
    // returns, leaving the view as it was.
    m_PhotoModel->SetPath(entry && (*entry)->photo ? (*entry)->photo->filePath.value_or("") : std::string());
    // The callback runs before this call returns, so it needs no life watch.
    m_PhotoModel->RequestSetting([this](bool success) { LoadPhoto(success); });
}

void PhotoPresenter::LoadPhoto(bool success) {
    if (!success) return;
    const std::vector<FileDataRef>& list = m_FileModel->FileDataList();
    const int index = m_PhotoModel->Index();
    const FileDataRef* entry = PhotoEntryAt(list, index);
    if (!entry || !(*entry)->photo) return;
    // A shared copy that the load callback keeps, so the photo outlives a change of the list.
    std::shared_ptr<VadevFramework::Photo> photo = (*entry)->photo;
    const MovieScreenType screen = m_PhotoModel->EScreenType();
    VadevFramework::TextureLoader::Load(
        photo->filePath.value_or(""),
        [this, photo, screen, life = m_Life.Watch()](std::shared_ptr<Engine::Texture2D> texture) {
            if (life.expired() || !texture) return;
            // A size the catalogue left empty is taken from the texture. It is written to the
            // list's own photo object, so it is still there when the photo is shown again.
            if (photo->width.value_or("").empty()) photo->width = std::to_string(texture->width());
            if (photo->height.value_or("").empty()) photo->height = std::to_string(texture->height());
            m_View->UpdateTexture(screen, texture);
        },
        VadevFramework::CacheLevel::Cache_0);
    // Only the flat screen takes its size from the photo's proportions.
    if (screen == MovieScreenType::TypeSurface) {
        const glm::vec2 size = PhotoProportion::FlatSize(PhotoProportion::Of(*photo));
        m_View->SetAspect(size.x, size.y);
    }
    // Sent through the presenter's own handlers, so view, head tracking and model agree; the
    // values just loaded are saved again.
    Change3DType(m_PhotoModel->E3DType());
    ChangeScreenType(m_PhotoModel->EScreenType());
    for (const std::string& path : PhotoStepping::PreloadPaths(list, index)) {
        VadevFramework::TextureLoader::Preload(path, VadevFramework::CacheLevel::Cache_0);
    }
    const std::pair<VadevFramework::UIOnHoverShowHide*, bool> arrows[] = {
        {m_View->LastBtnShowHide(), PhotoStepping::HasBefore(list, index)},
        {m_View->NextBtnShowHide(), PhotoStepping::HasNext(list, index)}};
    // An arrow is off when there is no photo to step to on its side.
    for (auto [arrow, enabled] : arrows)
        if (arrow) arrow->SetActive(enabled);
}

void PhotoPresenter::Change3DType(Movie3DType type) {
    m_View->Change3DType(type);
    m_PhotoModel->ChangeE3DType(type);
}

void PhotoPresenter::ChangeScreenType(MovieScreenType type) {
    m_View->ChangeScreenType(type);
    // The flat screen gives FreeMode(false); any other shape gives FreeMode(true).
    FreeMode(type != MovieScreenType::TypeSurface);
    m_PhotoModel->ChangeScreenType(type);
}

void PhotoPresenter::ShowSettingPanel(bool show) { m_View->ShowSettingPanel(show); }

void PhotoPresenter::ShowBefore() {
    // The new index is stored first, since RequestSetting reads the entry from the model. ShowNext
    // works the same way.
    m_PhotoModel->SetIndex(PhotoStepping::Before(m_FileModel->FileDataList(), m_PhotoModel->Index()));
    RequestSetting();
}

void PhotoPresenter::ShowNext() {
    m_PhotoModel->SetIndex(PhotoStepping::Next(m_FileModel->FileDataList(), m_PhotoModel->Index()));
    RequestSetting();
}

void PhotoPresenter::FreeMode(bool active) {
    EventSystemManager::Instance().Send(ViewEventID::OnFollowCamera, {active});
    // If head tracking was already on when the viewer opened, it is left alone, so going back to
    // the flat screen does not turn it off.
    if (!isSpaceMode) VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(active);
}

void PhotoPresenter::FreeModeExit() {
    EventSystemManager::Instance().Send(ViewEventID::OnFollowCamera, {false});
    // Restores the state from OnShowStart whatever the last screen shape was: a viewer opened with
    // tracking off and left on a curved or other non-flat shape ends with it off.
    VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(isSpaceMode);
}

}  // namespace Nimbo
