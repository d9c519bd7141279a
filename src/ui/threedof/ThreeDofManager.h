#pragma once

#include <string_view>

#include "engine/base/EnumReflection.h"
#include "engine/core/Object.h"
#include "framework/core/Singleton.h"

namespace VadevFramework {

class TouchRotate;
class ThreeDofRotate;

// What a recentre asks for: the phone-steered ray (ThreeDofRay) or the head
// and the canvas root (Null).
NIMBO_ENUM(ThreeDofResetType, int, ThreeDofRay = 0, Null = 1)

// The 3DoF mode: the switches "3DoF mode on" and "3DoF ray on" and the
// derived "space ray" (both on), kept in player preferences, and the app
// version at which the 3DoF prompt was completed. Switching the mode sets
// the camera's space mode (free with head tracking, or window), tells the
// screens (OnSpaceMode, OnFollowCamera, CanvasRootResetPos) and the Android
// side (change3Dof); switching the ray enables exactly one of the pointer
// controls on "LaserBeam" (the touch pad's TouchRotate, or the phone's
// ThreeDofRotate). The controls are looked up when needed; when "LaserBeam"
// is not there yet, the wanted control is applied once they wake
// (ApplyPointerControls). Preferences are read on first use. Main thread
// only.
class ThreeDofManager : public Singleton<ThreeDofManager> {
public:
    static constexpr const char* ThreeDof_STATE_RECORD_KEY = "ThreeDof_State_Key";
    static constexpr const char* ThreeDof_RAYSTATE_KEY = "ThreeDof_RayState_Key";
    static constexpr const char* Space_RAYSTATE_KEY = "Space_RayState_Key";
    static constexpr const char* APPVERSION_KEY = "AppVersion_Key";
    static constexpr int kPromptViewId = 43;

    bool IsThreeDofEnable() const { return m_IsThreeDofEnable; }
    void SetIsThreeDofEnable(bool value);
    bool IsThreeDofRayEnable() const { return m_IsThreeDofRayEnable; }
    void SetIsThreeDofRayEnable(bool value);
    bool IsSpaceRayEnable() const { return m_IsSpaceRayEnable; }
    void SetIsSpaceRayEnable(bool value);
    int AppVersion() const { return m_AppVersion; }
    void SetAppVersion(int value);

    void ThreeDofChange(bool isEnable);
    void ThreeDofRayChange(bool isEnable);
    // True when the prompt was already completed in this app version (the
    // versions are equal).
    bool IsPromptDoneForThisVersion() const;
    void ThreeDofPromptInfoActive();
    void FinishThreeDofPromptInfo();
    // The phone's 3DoF switch.
    void TouchPadChange3Dof(bool open);
    // Applies the saved mode (start-up).
    void InitThreeDof();
    // Only while 3DoF mode is on.
    void ThreeDofReset(ThreeDofResetType type);
    // Enables the pointer control the ray switch wants on "LaserBeam" (the controls call it when they wake).
    void ApplyPointerControls();
    // Reads the preferences as on first use, forgetting the controls and the prompt (tests).
    void ReadPreferences();

    // The app version text as a number: up to three dot-separated parts of
    // at most three digits each, as major * 1000000 + minor * 1000 + patch
    // ("1.10" and "11.0" differ); -2 for any other text.
    static int AppVersionNumber(std::string_view version);

    // The prompt is on screen (its presenter clears it when it hides).
    bool isShow = false;
    int milliseconds = 100;
    int tapAmplitude = 200;

private:
    friend class Singleton<ThreeDofManager>;
    ThreeDofManager() = default;
    void OnSingletonInit() override { ReadPreferences(); }

    bool m_IsThreeDofEnable = false;
    bool m_IsThreeDofRayEnable = false;
    bool m_IsSpaceRayEnable = false;
    int m_AppVersion = -1;
    bool m_RayControlWanted = false;  // the phone control (true) or the touch pad's
    Engine::Ref<TouchRotate> m_TouchRotate;
    Engine::Ref<ThreeDofRotate> m_ThreeDofRotate;
};

}  // namespace VadevFramework
