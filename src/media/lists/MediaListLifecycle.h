#pragma once

#include <functional>

#include "engine/base/Value.h"
#include "framework/events/EventRegisterHelper.h"
#include "media/catalogue/CatalogueLoader.h"
#include "ui/touch/SwipeList.h"

namespace Nimbo {

// What the video list and the photo list do alike around their loads: the
// catalogue loader, the CloseLoadThumbnail listener from creation to
// destruction, and while shown the home key (KeepLoadFlag cleared), the
// back key (RefreshFlag cleared, then the view stack popped), the space
// mode change (the SwipeList switched off and on) and the spoken words
// "PageUpVoice" and "PageDownVoice", which move the list by the page step.
//
// Show follows the keep-loaded rule: with KeepLoadFlag set it clears the
// flag and leaves the list, its rows and its requests as they are; else it
// listens for thumbnails and runs the screen's reload. Hide ends the
// thumbnail requests unless the rule holds. Main thread only.
class MediaListLifecycle {
public:
    MediaListLifecycle(ThumbnailKind kind, float pageStep);

    void OnCreate();
    void OnShow(VadevFramework::SwipeList* swipe, const std::function<void()>& reload);
    void OnHide();
    void OnDestroy();

    void OnHomeBtnDown(int key, const Engine::ObjectArray& params);
    void OnSpaceMode(int key, const Engine::ObjectArray& params);
    void OnBackBtnDown();
    void PageUp();
    void PageDown();

    CatalogueLoader& Loader() { return m_Loader; }

private:
    CatalogueLoader m_Loader;
    float m_PageStep;
    Engine::Ref<VadevFramework::SwipeList> m_Swipe;
    VadevFramework::EventRegisterHelper m_Listeners;
    VadevFramework::EventRegisterHelper m_ShownListeners;
};

}  // namespace Nimbo
