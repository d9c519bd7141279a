#pragma once

#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/tween/Tween.h"
#include "home/projection/IScreenMirroringModel.h"
#include "home/projection/IScreenMirroringView.h"
#include "shell/util/IRefreshModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The projection list's presenter: builds the pages (21 apps each) and the
// dots once, when the view is made; while shown it holds the back key,
// turns pages with two-finger swipes on the touch pad and listens for
// "open" + each app's name. A tap or a word opens the app through the
// open-app rule from its slot, once its icon has loaded (an app without an
// icon cannot be opened). The refresh flag of name 21 decides whether a
// show starts at page 0: true after creation and the back key, false after
// an app was opened. Main thread only.
class ScreenMirroringPresenter : public VadevFramework::PresenterBase<IScreenMirroringView>,
                                 public IScreenMirroringPresenter {
public:
    static constexpr int kRefreshModelName = 21;
    static constexpr float kFollowSeconds = 0.05f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr const char* kTurnTweenId = "AppList";

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;
    void OnBackBtnDown() override;

    Engine::GameObject* OnGetItemByIndex(AppPageList& list, int pageIndex);
    void OpenApp(const std::shared_ptr<ARAppData>& record);

    void TwoTouchStart();
    void OnTwoFingersSwipe();
    void SwipeEnd();
    void TweenerOnComplete();

    int CurrentPage() const { return m_CurrentPage; }
    int PageCount() const { return mPageCount; }

private:
    void RegisterGestures(bool registered);
    void RegisterVoice();
    void UnRegisterVoice();
    std::shared_ptr<IRefreshModel> RefreshModel() const;
    float ViewportWidth() const;
    void MoveContent(float x, float seconds);

    std::shared_ptr<IScreenMirroringModel> m_Model;
    int mPageCount = 0;
    int itemCount = 0;
    int m_CurrentPage = 0;
    std::shared_ptr<Engine::Tween> moveTweener;
    float temp_x = 0;
    Engine::LifetimeToken m_Life;  // the icon loads and tweens it starts
};

}  // namespace Nimbo
