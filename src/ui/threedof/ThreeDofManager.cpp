/*
 * Holds the 3DoF switches, saves them as preferences and carries each change out to the pointer
 * controls, the view events, the switch mode and the Android side. ReadPreferences loads the state
 * and InitThreeDof then applies the main switch; later changes come through the setters. Touch-pad
 * requests pass a prompt first, until it has been finished for the running app version.
 * ThreeDofChange handles the whole mode, and ThreeDofRayChange only which control steers the
 * laser.
 */
#include "ui/threedof/ThreeDofManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/xr/HeadTracking.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/feedback/VibratorManager.h"
#include "framework/tables/TDLanguage.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/manager/UIManager.h"
#include "ui/services/ShellCallsHolder.h"
#include "ui/settings/HVScreenManager.h"
#include "ui/threedof/ThreeDofRotate.h"
#include "ui/threedof/TouchRotate.h"

namespace VadevFramework {
namespace {

constexpr int kToastFinish = 2;  // ToastType finish
constexpr float kToastSeconds = 1;

void SaveFlag(const char* key, bool value) {
    Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

}  // namespace

void ThreeDofManager::ReadPreferences() {
    // The control references are dropped too, so the next ApplyPointerControls looks them up
    // afresh.
    isShow = false;
    m_TouchRotate = Engine::Ref<TouchRotate>();
    m_ThreeDofRotate = Engine::Ref<ThreeDofRotate>();
    // Assigned directly, so the mode is not applied yet. The ray flag below goes through its
    // setter, which saves it again and switches the pointer controls at once.
    m_IsThreeDofEnable = Engine::PlayerPrefs::GetInt(ThreeDof_STATE_RECORD_KEY, 0) != 0;
    SetIsThreeDofRayEnable(Engine::PlayerPrefs::GetInt(ThreeDof_RAYSTATE_KEY, 0) != 0);
    m_IsSpaceRayEnable = Engine::PlayerPrefs::GetInt(Space_RAYSTATE_KEY, 0) != 0;
    // The default -1 matches no result of AppVersionNumber, which gives 0 or more, or -2 for an
    // unreadable version.
    m_AppVersion = Engine::PlayerPrefs::GetInt(APPVERSION_KEY, -1);
}

void ThreeDofManager::SetIsThreeDofEnable(bool value) {
    if (value == m_IsThreeDofEnable) return;
    // Stored before ThreeDofChange, which reads the member to work out the space ray.
    m_IsThreeDofEnable = value;
    SaveFlag(ThreeDof_STATE_RECORD_KEY, value);
    ThreeDofChange(value);
}

void ThreeDofManager::SetIsThreeDofRayEnable(bool value) {
    m_IsThreeDofRayEnable = value;
    SaveFlag(ThreeDof_RAYSTATE_KEY, value);
    ThreeDofRayChange(value);
}

void ThreeDofManager::SetIsSpaceRayEnable(bool value) {
    m_IsSpaceRayEnable = value;
    SaveFlag(Space_RAYSTATE_KEY, value);
}

void ThreeDofManager::SetAppVersion(int value) {
    if (value == m_AppVersion) return;
    m_AppVersion = value;
    Engine::PlayerPrefs::SetInt(APPVERSION_KEY, value);
    Engine::PlayerPrefs::Save();
}

void ThreeDofManager::ThreeDofChange(bool isEnable) {
    EventSystemManager& bus = EventSystemManager::Instance();
    // The space ray is on only when both the mode and its ray are on, and this overwrites the
    // value set before.
    SetIsSpaceRayEnable(m_IsThreeDofEnable && m_IsThreeDofRayEnable);
    SwitchModeLogic::EMode mode = SwitchModeLogic::EMode::Window;
    if (isEnable) {
        if (m_IsThreeDofRayEnable) ThreeDofRayChange(true);
        bus.Send(ViewEventID::OnSpaceMode, {true});
        bus.Send(ViewEventID::OnFollowCamera, {true});
        mode = SwitchModeLogic::EMode::Free;
    } else {
        // Takes the phone out of "THREEDOF" again. The shell is called directly because
        // HVScreenManager's setter would drop a value equal to its copy.
        if (m_IsThreeDofRayEnable)
            ShellCallsHolder::Get().SetOrientation(HVScreenManager::Instance().IsHorScreenEnable());
        // Gives the laser back to the touch control but leaves the saved ray flag alone, so the
        // next enable brings the phone ray back.
        ThreeDofRayChange(false);
        bus.Send(ViewEventID::OnSpaceMode, {false});
        bus.Send(ViewEventID::OnFollowCamera, {false});
        bus.Send(ViewEventID::CanvasRootResetPos);
    }
    SwitchModeLogic::Instance().ChangeMode(mode);
    ShellCallsHolder::Get().Change3Dof(isEnable);
}

void ThreeDofManager::ThreeDofRayChange(bool isEnable) {
    // Remembered in a member, so the choice is not lost when the laser object cannot be found yet.
    m_RayControlWanted = isEnable;
    ApplyPointerControls();
    if (isEnable) {
        // Once "THREEDOF" is set the phone no longer reports landscape or
        // portrait: the setting's copy is taken before, for the way back.
        HVScreenManager::Instance().IsHorScreenEnable();
        ShellCallsHolder::Get().SetPhoneThreeDof();
    }
}

void ThreeDofManager::ApplyPointerControls() {
    // A missing reference is searched for again on each call; without a "LaserBeam" object nothing
    // is switched.
    if (!m_TouchRotate || !m_ThreeDofRotate) {
        if (Engine::GameObject* laser = Engine::GameObject::Find("LaserBeam")) {
            if (!m_TouchRotate) m_TouchRotate = Engine::Ref<TouchRotate>(laser->GetComponent<TouchRotate>());
            if (!m_ThreeDofRotate)
                m_ThreeDofRotate = Engine::Ref<ThreeDofRotate>(laser->GetComponent<ThreeDofRotate>());
        }
    }
    // The two controls get opposite states, so they do not both steer the laser.
    if (TouchRotate* touch = m_TouchRotate.Get()) touch->SetEnabled(!m_RayControlWanted);
    if (ThreeDofRotate* phone = m_ThreeDofRotate.Get()) phone->SetEnabled(m_RayControlWanted);
}

// Packs up to three dotted parts into one number, three decimal digits each: "1.2.3" gives
// 1002003. A part that is empty, longer than three digits or not all digits gives -2, as does a
// fourth part. The largest result, 999999999, fits an int.
int ThreeDofManager::AppVersionNumber(std::string_view version) {
    int number = 0;
    int parts = 0;
    while (true) {
        size_t dot = version.find('.');
        std::string_view part = version.substr(0, dot);
        int value = 0;
        bool digits = !part.empty() && part.size() <= 3 &&
                      std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || ++parts > 3) return -2;
        std::from_chars(part.data(), part.data() + part.size(), value);
        number = number * 1000 + value;
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    // Missing parts count as 0: "2.5" is 2005 after the loop and 2005000 after one more step.
    for (; parts < 3; ++parts) number *= 1000;
    return number;
}

bool ThreeDofManager::IsPromptDoneForThisVersion() const {
    return AppVersionNumber(Engine::Application::version()) == m_AppVersion;
}

void ThreeDofManager::ThreeDofPromptInfoActive() {
    UIManager::Instance().Enter(kPromptViewId, EnterOptions::PushStack);
}

void ThreeDofManager::FinishThreeDofPromptInfo() {
    // Saving the version makes IsPromptDoneForThisVersion true, so later touch-pad requests switch
    // the mode directly. An update with another version number brings the prompt back.
    SetAppVersion(AppVersionNumber(Engine::Application::version()));
    UIManager::Instance().Quit(kPromptViewId, QuitOptions::LeaveStack);
}

void ThreeDofManager::TouchPadChange3Dof(bool open) {
    if (IsPromptDoneForThisVersion()) {
        SetIsThreeDofEnable(open);
        EventSystemManager::Instance().Send(AndroidEventID::Change3Dof);
        return;
    }
    // Until the prompt is finished no request changes the mode itself: closing only quits the
    // prompt view, and the first opening shows it.
    if (!open) {
        UIManager::Instance().Quit(kPromptViewId, QuitOptions::LeaveStack);
    } else if (isShow) {
        UIManager::Instance().Quit(kPromptViewId, QuitOptions::LeaveStack);
        // The mode was not entered, so the Android side is told that 3DoF is off.
        ShellCallsHolder::Get().Change3Dof(false);
    } else {
        isShow = true;
        ThreeDofPromptInfoActive();
    }
}

// Applies the loaded flag directly, since the setter returns early for an unchanged value.
void ThreeDofManager::InitThreeDof() { ThreeDofChange(m_IsThreeDofEnable); }

void ThreeDofManager::ThreeDofReset(ThreeDofResetType type) {
    if (!m_IsThreeDofEnable) return;
    if (type == ThreeDofResetType::ThreeDofRay) {
        // The ray case gives only feedback here, a vibration and a toast; a length of 0 or below
        // means no vibration.
        if (VibratorManager::Instance().IsVibrationEnable() && milliseconds > 0)
            ShellCallsHolder::Get().StartOneShock(milliseconds, tapAmplitude);
        ShellCallsHolder::Get().ShowIconToast(kToastFinish, TDLanguageTable::Get("RayResetFinish"), kToastSeconds);
    } else {
        Engine::HeadTracking::Recenter();
        // Sent after the head has been recentred, so listeners place themselves by the new centre.
        EventSystemManager::Instance().Send(ViewEventID::ThreeDofResetPos);
    }
}

}  // namespace VadevFramework
