/*
 * Turns a pooled swatch into a colour that can be pressed. Awake wires the tap and the listener,
 * SetData binds the part id and the colour, and a press runs through OnPress, which sends two
 * events around setting its own tick.
 */
#include "avatar/chooser/ColorItem.h"

#include "avatar/figure/ArgbColor.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "framework/events/ids/AvatarEventID.h"

namespace Nimbo {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;

void ColorItem::RegistComponentType() { Engine::ComponentTypes::Register<ColorItem>("ColorItem"); }

void ColorItem::Awake() {
    if (Engine::Transform* src = transform()->Find("Src"))
        m_Image = Engine::Ref<Engine::Image>(src->gameObject()->GetComponent<Engine::Image>());
    m_Tap = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    m_Event = Engine::Ref<AvatarUIOnHoverEvent>(GetComponent<AvatarUIOnHoverEvent>());
    if (VadevFramework::UIOnHoverTap* tap = m_Tap.Get()) tap->SetTapEvent([this] { OnPress(); });
    // Registered on waking and not in SetData, so binding a reused entry again adds no second
    // listener.
    m_Listeners.Register(AvatarEventID::ColortemSelect,
                         VadevFramework::OnEvent::Bind<&ColorItem::OnColortemSelect>(this));
}

void ColorItem::SetData(std::int32_t elementId, const ColorsItem& color) {
    m_ElementId = elementId;
    m_Id = color.Id;
    const glm::vec4 rgba = ArgbColor::Parse(color.Argb).value_or(glm::vec4(0.0f));
    if (Engine::Image* image = m_Image.Get()) image->SetColor({rgba.r, rgba.g, rgba.b, rgba.a});
}

void ColorItem::SetRecycleData() {
    // Opaque black replaces the last tint; the ids and the tick are left as they are.
    if (Engine::Image* image = m_Image.Get()) image->SetColor({0, 0, 0, 1});
}

void ColorItem::SetColorSelect(bool flag) {
    if (AvatarUIOnHoverEvent* marker = m_Event.Get()) marker->SetShapeAndColorSelect(flag);
}

bool ColorItem::IsSelect() const {
    const AvatarUIOnHoverEvent* marker = m_Event.Get();
    return marker && marker->IsSelect();
}

void ColorItem::OnPress() {
    // This entry listens to the event too, so its tick is set after the send; set before, it would
    // be cleared again.
    EventSystemManager::Instance().Send(AvatarEventID::ColortemSelect);
    SetColorSelect(true);
    // The part id goes first, then the colour id: colour 12 of part 3 sends {3, 12}.
    EventSystemManager::Instance().Send(AvatarEventID::UpdateColorMap,
                                        Engine::ObjectArray{Engine::Value(m_ElementId), Engine::Value(m_Id)});
}

void ColorItem::OnColortemSelect(int, const Engine::ObjectArray&) { SetColorSelect(false); }

}  // namespace Nimbo
