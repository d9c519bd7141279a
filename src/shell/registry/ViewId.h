#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// The ids of the screens. The view of id N is the class named like the
// member; its presenter is I<X>Presenter / <X>Presenter, <X> the member's
// name without "View". 7 and 8 are not used; 20, 45, 54 and 57 have no view.
NIMBO_ENUM(ViewId, int, TopBannerView = 0, HomeRecommendView = 1, SettingView = 2, GlobalVolumeNotifyView = 3,
           AppWindowsView = 4, MaskView = 5, TempIconView = 6, ToastView = 9, VideoPlayerView = 10, GuideVideoView = 11,
           GuideClickView = 12, GuideSubTitleView = 13, BrowserFavoritesView = 14, GuideTwoFingerSwipeView = 15,
           GuideThreeFingerSwipeView = 16, FileManagerView = 17, BrowserNavView = 18, WebBrowserView = 19,
           ApplicationManagerView = 20, ScreenMirroringView = 21, BrowserNavFavView = 22, PhotoView = 23,
           DeskTopView = 24, BuiltInAppView = 25, VideoListView = 26, PhotoListView = 27, OnlineVoiceToastView = 28,
           DefinitionView = 29, UserAgreementView = 30, PrivacyClauseView = 31, ContactUsView = 32, StoreView = 33,
           ApplicationDetailsView = 34, App2DView = 35, IconToastView = 36, StoreLaboratoryView = 37,
           InterpupillaryView = 38, MyAppLibraryView = 39, GuideClickBtnView = 40, VoiceWordView = 41,
           ShortcutView = 42, PromptInfoView = 43, UserCenterView = 44, ShowTipView = 45, WebBrowserGroupView = 46,
           SubWebGroupView = 47, SpecialTopicView = 48, DialogView = 49, DemoModeView = 50, AvatarSexChooseView = 51,
           AvatarFaceChooseView = 52, AvatarFaceChooseMainView = 53, AvatarClothesChooseView = 54,
           AvatarStyleChooseView = 55, AvatarMyFigureView = 56, AvatarDialogView = 57, AvatarLoadingView = 58)

}  // namespace Nimbo
