/*
 * Publishes the hover components to the component registry, each under its class name as a string.
 * Settings are chained onto a registration as pairs of a key and a member pointer, while an object
 * link needs a getter and a setter instead. Components registered without such a chain offer no
 * settings here.
 */
#include "ui/hover/HoverComponentRegister.h"

#include "engine/canvas/RawImage.h"
#include "engine/core/ComponentTypes.h"
#include "ui/hover/DepthTexHover.h"
#include "ui/hover/UIBtnOnHover.h"
#include "ui/hover/UIHoverEvent.h"
#include "ui/hover/UIOnDragEvent.h"
#include "ui/hover/UIOnHover.h"
#include "ui/hover/UIOnHoverEffect.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverImageColor.h"
#include "ui/hover/UIOnHoverMoveZ.h"
#include "ui/hover/UIOnHoverNameActive.h"
#include "ui/hover/UIOnHoverShowHide.h"
#include "ui/hover/UIOnHoverSize.h"
#include "ui/hover/UIOnHoverTap.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void HoverComponentRegister::RegistAll() {
    // The one registration that passes a second name, "Button", beside its own.
    ComponentTypes::Register<UIOnHoverTap>("UIOnHoverTap", "Button");
    ComponentTypes::Register<UIOnHoverEvent>("UIOnHoverEvent");
    ComponentTypes::Register<UIBtnOnHover>("UIBtnOnHover");
    // The key is a string separate from the member pointer, so renaming the member leaves the key
    // as it was; changing the key itself would break templates that use it.
    ComponentTypes::Register<UIOnHoverNameActive>("UIOnHoverNameActive")
        .Field("nameKey", &UIOnHoverNameActive::nameKey);
    // The key "SlefIsEffectEnable" is spelled like its member, and templates have to use exactly
    // this spelling.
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
    // m_Render is held as a Ref, so it goes through two functions: one returns the live image or
    // null, the other wraps the given pointer in a new Ref.
    ComponentTypes::Register<DepthTexHover>("DepthTexHover")
        .Reference<Engine::RawImage>(
            "m_Render", [](const DepthTexHover& c) { return c.m_Render.Get(); },
            [](DepthTexHover& c, Engine::RawImage* image) { c.m_Render = Engine::Ref<Engine::RawImage>(image); })
        .Field("m_Multi", &DepthTexHover::m_Multi);
}

}  // namespace VadevFramework
