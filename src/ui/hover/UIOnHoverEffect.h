#pragma once

#include <string>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/hover/UIOnHoverTap.h"

namespace VadevFramework {

// The sound and vibration of an element under the ray: a sound when the ray
// enters and leaves, and on each tap (it adds itself to the extra tap
// actions of the UIOnHoverTap on its object when it starts) one vibration
// and a click sound. Sounds play once, only while SlefIsEffectEnable is set,
// sound effects are switched on and the name is not blank; the vibration
// needs SlefIsEffectEnable, vibration switched on and milliseconds above 0.
// Main thread only.
class UIOnHoverEffect : public Engine::MonoBehaviour,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
public:
    UIOnHoverEffect() = default;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnTap();

    int milliseconds = 100;
    int tapAmplitude = 100;
    bool SlefIsEffectEnable = true;
    std::string enterAudioName = "BtnHover";
    std::string exitAudioName;
    std::string clickAudioName = "BtnClick";

protected:
    void Start() override;

private:
    void Play(const std::string& name) const;

    Engine::Ref<VadevFramework::UIOnHoverTap> m_UIOnHoverTap;
};

}  // namespace VadevFramework
