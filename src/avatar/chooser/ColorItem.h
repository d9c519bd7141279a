#pragma once

#include <cstdint>

#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "engine/base/Value.h"
#include "engine/canvas/Image.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/events/EventRegisterHelper.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

struct ColorsItem;

// One colour entry of the chooser (a pooled copy of the template
// "ColorItem"): the swatch "Src" tinted with the colour, the tap and the
// tick marker. From waking until destroyed it clears its tick when any
// colour entry is pressed (ColortemSelect); pressed, it ticks itself alone
// and asks for its colour (UpdateColorMap). Main thread only.
class ColorItem : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

    // A colour text that is no colour gives a fully transparent swatch.
    void SetData(std::int32_t elementId, const ColorsItem& color);
    void SetRecycleData();
    void SetColorSelect(bool flag);
    void OnPress();

    std::int32_t Id() const { return m_Id; }
    bool IsSelect() const;
    Engine::Image* Image() const { return m_Image.Get(); }
    VadevFramework::UIOnHoverTap* Tap() const { return m_Tap.Get(); }

protected:
    void Awake() override;

private:
    void OnColortemSelect(int, const Engine::ObjectArray&);

    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Tap;
    Engine::Ref<AvatarUIOnHoverEvent> m_Event;
    std::int32_t m_Id = 0;
    std::int32_t m_ElementId = 0;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
