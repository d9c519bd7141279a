#pragma once

#include <memory>

#include "engine/base/Value.h"
#include "engine/routines/Routine.h"
#include "framework/tasks/Task.h"
#include "settings/info/UserCenterView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The user centre's presenter: every show hides the four groups and runs
// the welcome sequence (showTextTask: six timed texts, then the sign-up
// invitation with its button); the sign-up button leads to the input step,
// its confirm button to the final welcome, and the close button, like the
// back key, pops the view group. While shown the home key does nothing.
// Once hidden the view leaves the stack and the sequence stops. Main
// thread only.
class UserCenterPresenter : public VadevFramework::PresenterBase<IUserCenterView>, public IUserCenterPresenter {
public:
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideCompleted() override;
    void OnBackBtnDown();
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);

    bool Running() const { return showTextTask && showTextTask->Running(); }

private:
    Engine::Routine ShowText();

    std::shared_ptr<VadevFramework::Task> showTextTask;
};

}  // namespace Nimbo
