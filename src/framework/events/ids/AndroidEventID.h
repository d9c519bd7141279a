#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the events raised from the Android side's messages on the event bus.
// The first member marks the start of the range and is never sent; the others
// follow it at consecutive values.
NIMBO_ENUM(AndroidEventID, int, AndroidEventIDMin = 2000000, HomeBtnDown, GetAppListSuccess, ThreeFingers, AppRotation,
           CloseApp, BackBtnDown, Change3Dof, VolumeChange, KeyBord, InputComplete, InputString, Voice, CloseWeb,
           KeyBoardInput, BrightnessChange, LoadThumbnail, InstallAPK, OnGetAppList, OnAppListInitFinish, AddAppInfo,
           AddedAppInfo, HomeLong, Life_OnPause, Life_OnResume, InitJustApp, SpaceModeLong, ThreeDofReset, ControlAudio,
           RequestPermissionResult)

}  // namespace VadevFramework
