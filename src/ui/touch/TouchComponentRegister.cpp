/*
 * Binds component type names to classes, and setting names to the members that receive them.
 * Scalar settings go straight to a member pointer, while object references pass through a getter
 * and setter pair that converts between a raw pointer and Engine::Ref. FollowCamera has no
 * settings, since it takes its pose and distance in Awake.
 */
#include "ui/touch/TouchComponentRegister.h"

#include "engine/base/JsonGlm.h"
#include "engine/core/ComponentTypes.h"
#include "ui/touch/FollowCamera.h"
#include "ui/touch/SwipeList.h"
#include "ui/touch/TouchSlider.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void TouchComponentRegister::RegistAll() {
    // The camera follower, the touch lists and sliders.
    ComponentTypes::Register<FollowCamera>("FollowCamera");
    // The quoted names are separate from the C++ members, so renaming a member does not rename its
    // setting. The measured height is left out because SwipeList reads it from m_Rect.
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
    // The action callbacks are not settings; code assigns them on the component. A m_HoverRect
    // left null here is filled in by TouchSlider::Awake.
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
