#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the events between views and presenters on the event bus. The first
// member marks the start of the range and is never sent; the others follow it
// at consecutive values.
NIMBO_ENUM(ViewEventID, int, ViewEventIDMin = 6000000, OnReachCeiling, OnLeaveCeiling, OnReachFloor, OnLeaveFloor,
           OnOpenApp, OnCreateWindow, OnSelectSubTitle, OnSelectAudioTracker, OnFollowCamera, OnSliderSwipe,
           OnViewChange, OnMoveEnd, OnOpenWeb, OnReceivedIcon, OnReceivedTitle, OnCanGoBack, OnCanGoForward,
           OnBrowserFullscreen, OnRefreshFav, OnAddFav, OnDelectFav, OnSavWebSuc, OnAddHomeWebSuc, OnSwipeUp,
           OnSwipeDown, OnUrlChange, CloseLoadThumbnail, OpenVideoPanel, OpenPhtotPanel, AddIndexDot, AddHomeFav,
           DeleteHomeFav, DeleteHomeApp, HideDeleteBtn, HideFavDeleteBtn, HideAppDeleteBtn, AddDownloadApp,
           SetIntroduceImg, UninstallApp, PromptUpdate, UpdateNow, UpdateLater, ChangeBrowserMode,
           OnBuiltInAppTouchOpen, OnBuiltInAppTouchClose, OnShortcut, Finish3Dof, OnSpaceMode, ThreeDofResetPos,
           CanvasRootResetPos, JoyClick, ShortcutScreenRecord, SpaceRayTap, OpenWebBrowser, CloseWebBrowser,
           AddSubWebGroup, CloseSubWebGroup, OpenNavFav, OpenFav, ChangeCurWebModel, OpenEdgeDetection, RecycleAppCard)

}  // namespace VadevFramework
