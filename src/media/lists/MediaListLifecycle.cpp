/*
 * Runs the work the media list screens share as they are created, shown, hidden and destroyed.
 * Listeners are split by lifetime: one set lasts from OnCreate to OnDestroy, the other from OnShow
 * to OnHide. The refresh model carries flags from screen to screen, and OnShow reads one of them
 * to choose between keeping the rows and reloading. Each OnShow needs its OnHide, which takes back
 * the back-key action, the listeners and the voice words.
 */
#include "media/lists/MediaListLifecycle.h"

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "shell/navigation/BackLogic.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/util/IRefreshModel.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;

constexpr const char* kPageUpVoice = "PageUpVoice";
constexpr const char* kPageDownVoice = "PageDownVoice";

// Used for both Push and Pop, so that the two name the same method and object.
BackLogic::Action MediaListBack(MediaListLifecycle* lifecycle) {
    return BackLogic::Action::Bind<&MediaListLifecycle::OnBackBtnDown>(lifecycle);
}

}  // namespace

MediaListLifecycle::MediaListLifecycle(ThumbnailKind kind, float pageStep)
    : m_Loader(kind),
      m_PageStep(pageStep),
      m_Listeners(VadevFramework::EventSystemManager::Instance()),
      m_ShownListeners(VadevFramework::EventSystemManager::Instance()) {}

void MediaListLifecycle::OnCreate() {
    // The binding points at m_Loader, a member, so it must be removed before this object goes;
    // OnDestroy does that.
    m_Listeners.Register(ViewEventID::CloseLoadThumbnail,
                         OnEvent::Bind<&CatalogueLoader::CloseLoadThumbnail>(&m_Loader));
    if (auto refresh = MediaRefreshModel()) refresh->SetRefreshFlag(true);
    m_Loader.FetchQueue();
}

void MediaListLifecycle::OnShow(VadevFramework::SwipeList* swipe, const std::function<void()>& reload) {
    m_ShownListeners.Register(AndroidEventID::HomeBtnDown, OnEvent::Bind<&MediaListLifecycle::OnHomeBtnDown>(this));
    BackLogic::Instance().Push(MediaListBack(this));
    m_ShownListeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&MediaListLifecycle::OnSpaceMode>(this));
    // Kept for the handlers that run after OnShow has returned; they read it through Get and test
    // for null.
    m_Swipe = Engine::Ref<VadevFramework::SwipeList>(swipe);
    if (swipe) swipe->Enable();
    auto refresh = MediaRefreshModel();
    // The flag is used up here: a tap on a thumbnail sets it, the next show keeps the rows, and
    // the show after that reloads unless the flag was set again.
    if (refresh && refresh->KeepLoadFlag()) {
        refresh->SetKeepLoadFlag(false);
    } else {
        m_Loader.ListenForThumbnails();
        reload();
    }
    // The callbacks capture this, so OnHide has to unregister them under the same words.
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>()) {
        voice->RegisterVoice(
            kPageUpVoice, [this] { PageUp(); }, "", false);
        voice->RegisterVoice(
            kPageDownVoice, [this] { PageDown(); }, "", false);
    }
}

void MediaListLifecycle::OnHide() {
    BackLogic::Instance().Pop(MediaListBack(this));
    m_ShownListeners.UnRegisterAll();
    if (VadevFramework::SwipeList* swipe = m_Swipe.Get()) swipe->Disable();
    m_Loader.CancelLoadThumbnail();
    if (auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>()) {
        voice->UnRegisterVoice(kPageUpVoice, "");
        voice->UnRegisterVoice(kPageDownVoice, "");
    }
}

void MediaListLifecycle::OnDestroy() { m_Listeners.UnRegisterAll(); }

void MediaListLifecycle::OnHomeBtnDown(int, const Engine::ObjectArray&) {
    // After the home key the next show reloads, unless the flag is set again before it.
    if (auto refresh = MediaRefreshModel()) refresh->SetKeepLoadFlag(false);
}

void MediaListLifecycle::OnSpaceMode(int, const Engine::ObjectArray&) {
    if (VadevFramework::SwipeList* swipe = m_Swipe.Get()) {
        // The order matters: switching off and then on leaves the list enabled, whatever state it
        // was in.
        swipe->Disable();
        swipe->Enable();
    }
}

void MediaListLifecycle::OnBackBtnDown() {
    // Cleared before the pop, so that code run by the pop already sees it false.
    if (auto refresh = MediaRefreshModel()) refresh->SetRefreshFlag(false);
    VadevFramework::UIManager::Instance().Pop();
}

void MediaListLifecycle::PageUp() {
    // Up is the negative direction: with the photo list's step of 980 this moves by -980 and
    // PageDown by 980.
    if (VadevFramework::SwipeList* swipe = m_Swipe.Get()) swipe->IncrementDOAnchorPosY(-m_PageStep);
}

void MediaListLifecycle::PageDown() {
    if (VadevFramework::SwipeList* swipe = m_Swipe.Get()) swipe->IncrementDOAnchorPosY(m_PageStep);
}

}  // namespace Nimbo
