#pragma once

#include "framework/events/EventRegisterHelper.h"
#include "settings/guide/AbstractGuideCommand.h"

namespace Nimbo {

// Destroys the guide screens (views 11, 12, 13, 15 and 16), as the tour's end does.
void QuitGuideScreens();

// Asks the guide video screen to play: listens for 3000003
// (FinishVideoStep), then sends 3000002 (PlayVideo) with its parameters as
// given ([0] file, [1] play type, [2] loop start, [3] subtitle key). The
// end of a video played once completes the step.
class GuideVideoCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "GuideVideoCommand";
    void SetParam(const Engine::ObjectArray& pv) override { m_Param = pv; }
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnFinishVideoStep(int key, const Engine::ObjectArray& param);

private:
    Engine::ObjectArray m_Param;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

// Puts the localised text of [0] into the subtitle model when its step
// first starts (in SetParam); it never completes the step itself: the
// OpenPanelCommand of the subtitle screen does.
class GuideSubTitleCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "GuideSubTitleCommand";
    void SetParam(const Engine::ObjectArray& pv) override;
};

// Ends the tour from the tables: "FinishGuide" becomes 1, the guide
// screens (11, 12, 13, 15, 16) are destroyed, the shell's home handling is
// registered and the home shows; completes at once.
class GuideFinishCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "GuideFinishCommand";
    void OnStart() override;
};

// Shows or hides the pointer ray ([0] a flag): 4000001 (OnShowRay) with
// it, then 4000003 (OnHidePointer) and 4000002 (OnPointerFixedCenter) with
// its negation; completes at once.
class SetRayCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "SetRayCommand";
    void SetParam(const Engine::ObjectArray& pv) override;
    void OnStart() override;

private:
    bool m_Show = false;
};

}  // namespace Nimbo
