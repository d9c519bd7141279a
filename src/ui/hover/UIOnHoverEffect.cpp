/*
 * Turns pointer notices and taps into sounds and a vibration. Enter and exit go straight to Play,
 * while taps arrive through the UIOnHoverTap that Start looks up. Without that component nothing
 * is hooked to taps here.
 */
#include "ui/hover/UIOnHoverEffect.h"

#include <algorithm>
#include <cctype>

#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/feedback/VibratorManager.h"
#include "ui/services/ShellCallsHolder.h"

namespace VadevFramework {

void UIOnHoverEffect::Start() {
    m_UIOnHoverTap = Engine::Ref<UIOnHoverTap>(GetComponent<UIOnHoverTap>());
    if (UIOnHoverTap* tap = m_UIOnHoverTap.Get())
        tap->AddTapEvent(Engine::Delegate<void()>::Bind<&UIOnHoverEffect::OnTap>(this));
}

void UIOnHoverEffect::Play(const std::string& name) const {
    if (!SlefIsEffectEnable || !SoundEffectManager::Instance().IsSoundEffectEnable()) return;
    // all_of is true for an empty name too, so the default exitAudioName plays nothing. The
    // unsigned char parameter keeps isspace defined for bytes above 127.
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); })) return;
    AudioManager::Instance().PlaySound(name, false);
}

void UIOnHoverEffect::OnPointerEnter(Engine::PointerEventData&) { Play(enterAudioName); }

void UIOnHoverEffect::OnPointerExit(Engine::PointerEventData&) { Play(exitAudioName); }

void UIOnHoverEffect::OnTap() {
    if (!SlefIsEffectEnable) return;
    if (VibratorManager::Instance().IsVibrationEnable() && milliseconds > 0)
        ShellCallsHolder::Get().StartOneShock(milliseconds, tapAmplitude);
    // Outside the vibration test, so the click sounds even with vibration off.
    Play(clickAudioName);
}

}  // namespace VadevFramework
