#include "ui/touch/TouchComponentRegister.h"

#include "engine/assets/TemplatePath.h"
#include "engine/base/JsonGlm.h"
#include "engine/core/ComponentTypes.h"
#include "ui/files/ItemRender.h"
#include "ui/hover/DepthTexHover.h"
#include "ui/hover/UIHoverEvent.h"
#include "ui/hover/UIOnDragEvent.h"
#include "ui/hover/UIOnHover.h"
#include "ui/hover/UIOnHoverEffect.h"
#include "ui/hover/UIOnHoverImageColor.h"
#include "ui/hover/UIOnHoverMoveZ.h"
#include "ui/hover/UIOnHoverShowHide.h"
#include "ui/hover/UIOnHoverSize.h"
#include "ui/text/LEDText.h"
#include "ui/threedof/RayRotate.h"
#include "ui/threedof/ThreeDofResetRoot.h"
#include "ui/threedof/ThreeDofRotate.h"
#include "ui/threedof/TouchRotate.h"
#include "ui/touch/FollowCamera.h"
#include "ui/touch/SwipeList.h"
#include "ui/touch/TouchSlider.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void TouchComponentRegister::RegistAll() {
    // The pointer controls on "LaserBeam", the panels' placement.
    ComponentTypes::Register<TouchRotate>("TouchRotate").Field("m_DeltaSpeed", &TouchRotate::m_DeltaSpeed);
    ComponentTypes::Register<RayRotate>("RayRotate", "TouchRotate");
    ComponentTypes::Register<ThreeDofRotate>("ThreeDofRotate");
    ComponentTypes::Register<ThreeDofResetRoot>("ThreeDofResetRoot");
    ComponentTypes::Register<FollowCamera>("FollowCamera");

    // The hover behaviours; their groups and actions are set by code.
    ComponentTypes::Register<UIOnHoverEffect>("UIOnHoverEffect")
        .Field("milliseconds", &UIOnHoverEffect::milliseconds)
        .Field("tapAmplitude", &UIOnHoverEffect::tapAmplitude)
        .Field("SlefIsEffectEnable", &UIOnHoverEffect::SlefIsEffectEnable)
        .Field("enterAudioName", &UIOnHoverEffect::enterAudioName)
        .Field("exitAudioName", &UIOnHoverEffect::exitAudioName)
        .Field("clickAudioName", &UIOnHoverEffect::clickAudioName);
    ComponentTypes::Register<UIOnHover>("UIOnHover")
        .Field("tweenTime", &UIOnHover::tweenTime)
        .Field("restZ", &UIOnHover::restZ)
        .Field("hoverZ", &UIOnHover::hoverZ)
        .Field("hoverSize", &UIOnHover::hoverSize);
    ComponentTypes::Register<UIOnHoverImageColor>("UIOnHoverImageColor");
    ComponentTypes::Register<UIOnHoverMoveZ>("UIOnHoverMoveZ")
        .Field("m_TweenTime", &UIOnHoverMoveZ::m_TweenTime)
        .Field("m_RestZ", &UIOnHoverMoveZ::m_RestZ)
        .Field("m_HoverZ", &UIOnHoverMoveZ::m_HoverZ);
    ComponentTypes::Register<UIOnHoverShowHide>("UIOnHoverShowHide")
        .Field("m_IsTween", &UIOnHoverShowHide::m_IsTween)
        .Field("m_TweenTime", &UIOnHoverShowHide::m_TweenTime);
    ComponentTypes::Register<UIOnHoverSize>("UIOnHoverSize")
        .Field("m_TweenTime", &UIOnHoverSize::m_TweenTime)
        .Field("m_OnHoverSize", &UIOnHoverSize::m_OnHoverSize)
        .Field("m_DefaultSize", &UIOnHoverSize::m_DefaultSize);
    ComponentTypes::Register<UIOnDragEvent>("UIOnDragEvent");
    ComponentTypes::Register<UIHoverEvent>("UIHoverEvent");
    ComponentTypes::Register<DepthTexHover>("DepthTexHover")
        .Reference<Engine::RawImage>(
            "m_Render", [](const DepthTexHover& c) { return c.m_Render.Get(); },
            [](DepthTexHover& c, Engine::RawImage* image) { c.m_Render = Engine::Ref<Engine::RawImage>(image); })
        .Field("m_Multi", &DepthTexHover::m_Multi);

    // The marquee label and the file row.
    ComponentTypes::Register<LEDText>("LEDText")
        .Field("m_IsAutoStart", &LEDText::m_IsAutoStart)
        .Field("isRoll", &LEDText::isRoll)
        .Field("m_Speed", &LEDText::m_Speed);
    ComponentTypes::Register<ItemRender>("ItemRender");

    // The touch lists and sliders.
    ComponentTypes::Register<SwipeList>("SwipeList")
        .Field("m_AutoActive", &SwipeList::m_AutoActive)
        .Field("m_SmallRectSliding", &SwipeList::m_SmallRectSliding)
        .Field("m_AutoScroll", &SwipeList::m_AutoScroll)
        .Reference<Engine::RectTransform>(
            "m_Rect", [](const SwipeList& c) { return c.m_Rect.Get(); },
            [](SwipeList& c, Engine::RectTransform* rect) { c.m_Rect = Engine::Ref<Engine::RectTransform>(rect); })
        .Field("m_MaskHeight", &SwipeList::m_MaskHeight)
        .Field("m_TopBoardY", &SwipeList::m_TopBoardY)
        .Field("m_BotBoardY", &SwipeList::m_BotBoardY)
        .Field("m_ScrollSpeed", &SwipeList::m_ScrollSpeed);
    ComponentTypes::Register<TouchSlider>("TouchSlider")
        .Reference<Engine::RectTransform>(
            "m_HoverRect", [](const TouchSlider& c) { return c.m_HoverRect.Get(); },
            [](TouchSlider& c, Engine::RectTransform* rect) {
                c.m_HoverRect = Engine::Ref<Engine::RectTransform>(rect);
            })
        .Field("m_Horziontal", &TouchSlider::m_Horziontal)
        .Field("m_Notify", &TouchSlider::m_Notify)
        .Field("m_Swipe", &TouchSlider::m_Swipe)
        .Reference<Engine::Slider>(
            "m_Slider", [](const TouchSlider& c) { return c.m_Slider.Get(); },
            [](TouchSlider& c, Engine::Slider* slider) { c.m_Slider = Engine::Ref<Engine::Slider>(slider); })
        .Field("m_Speed", &TouchSlider::m_Speed);
}

}  // namespace VadevFramework
