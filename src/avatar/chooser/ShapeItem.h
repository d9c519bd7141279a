#pragma once

#include <cstdint>
#include <string>

#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/events/EventRegisterHelper.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

struct StylesItem;

// One style entry of the chooser (a pooled copy of the template
// "ShapeItem"): the thumbnail "Src", the tap, the placeholder sprite "None"
// and the tick marker. From waking until destroyed (recycled entries too)
// it clears its tick when any style entry is pressed (StyleItemSelect).
// Pressed, it ticks itself alone and asks for its style (UpdateStyleMap).
// A thumbnail is shown only by the binding that asked for it: one arriving
// after the entry was recycled or bound to another style is dropped. Main
// thread only.
class ShapeItem : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

    void SetData(std::int32_t elementId, const std::string& rootPath, const StylesItem& style);
    void SetRecycleData();
    void SetShapeSelect(bool flag);
    void OnPress();

    std::int32_t Id() const { return m_Id; }
    std::int32_t ElementId() const { return m_ElementId; }
    bool IsSelect() const;
    Engine::RawImage* Image() const { return m_Image.Get(); }
    VadevFramework::UIOnHoverTap* Tap() const { return m_Tap.Get(); }

protected:
    void Awake() override;

private:
    void OnStyleItemSelect(int, const Engine::ObjectArray&);

    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Tap;
    Engine::Ref<VadevFramework::SpriteTable> m_SpriteTable;
    Engine::Ref<AvatarUIOnHoverEvent> m_Event;
    std::int32_t m_Id = 0;
    std::int32_t m_ElementId = 0;
    // Renewed by every binding and recycling; a thumbnail load watches the one it started under.
    std::unique_ptr<Engine::LifetimeToken> m_Binding = std::make_unique<Engine::LifetimeToken>();
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
