#pragma once

#include <memory>

#include "engine/base/Value.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "shell/commands/ICommand.h"

namespace Nimbo {

// Command 3: runs the guided tour again. Execute hides the ray, drops the
// step a panel command still waits in (1000008 with false), quits every
// view, clears the tour's progress and starts every guide from its first
// step, removes the picture-clarity voice word, and then listens for the
// home key and puts its back handler on the back-key stack. Home or back
// leaves the tour (back then returns to the view group below); "FinishGuide"
// is left as it is.
//
// Undo ends a tour however it was started (the home key of the first-start
// tour comes here through a new command): the release (this command's home
// listener and its own back handler, the only one it removes), the finish
// (the shell's home handling registered anew, GuideModule::FinishGuide, the
// guide screens destroyed, the ray shown) and the home key sent on, which
// the shell's home handling answers with the home.
//
// Each resolution makes a new command; one that Execute ran keeps itself
// alive until its release. Main thread only.
class RestartGuideCommand : public ICommand, public std::enable_shared_from_this<RestartGuideCommand> {
public:
    void Execute() override;
    void Undo() override;
    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();

private:
    void UnRegisterAll();
    void Finish();

    std::shared_ptr<RestartGuideCommand> m_Self;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
