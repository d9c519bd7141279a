/*
 * Completing the prompt closes its view through the UIManager and leaves the flags alone; Reset
 * returns all four to false.
 */
#include "shell/tips/ThreeDofPromptLink.h"

#include "ui/manager/UIManager.h"

namespace Nimbo {

void ThreeDofPromptLink::FinishThreeDofPromptInfo() {
    VadevFramework::UIManager::Instance().Quit(kPromptViewId, VadevFramework::QuitOptions::LeaveStack);
}

void ThreeDofPromptLink::Reset() {
    s_ThreeDofRay = false;
    s_ThreeDof = false;
    s_SpaceRay = false;
    s_IsShow = false;
}

}  // namespace Nimbo
