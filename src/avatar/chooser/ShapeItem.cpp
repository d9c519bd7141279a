/*
 * Shows a style by a thumbnail that may arrive late, and reports presses. SetData stores the ids
 * and queues a load tied to the current m_Binding token; SetRecycleData renews that token and puts
 * the placeholder back. OnPress clears the other ticks by event, sets its own and then asks for
 * the style.
 */
#include "avatar/chooser/ShapeItem.h"

#include <memory>

#include "avatar/records/AvatarRecords.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/textures/TextureLoader.h"

namespace Nimbo {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;

void ShapeItem::RegistComponentType() { Engine::ComponentTypes::Register<ShapeItem>("ShapeItem"); }

void ShapeItem::Awake() {
    if (Engine::Transform* src = transform()->Find("Src"))
        m_Image = Engine::Ref<Engine::RawImage>(src->gameObject()->GetComponent<Engine::RawImage>());
    m_Tap = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    m_SpriteTable = Engine::Ref<VadevFramework::SpriteTable>(GetComponent<VadevFramework::SpriteTable>());
    m_Event = Engine::Ref<AvatarUIOnHoverEvent>(GetComponent<AvatarUIOnHoverEvent>());
    if (VadevFramework::UIOnHoverTap* tap = m_Tap.Get()) tap->SetTapEvent([this] { OnPress(); });
    m_Listeners.Register(AvatarEventID::StyleItemSelect,
                         VadevFramework::OnEvent::Bind<&ShapeItem::OnStyleItemSelect>(this));
}

void ShapeItem::SetData(std::int32_t elementId, const std::string& rootPath, const StylesItem& style) {
    // Replacing the token expires the watchers of earlier loads. If the entry was bound to style 4
    // and now gets style 9, a late texture for 4 finds its watcher expired and is dropped.
    m_Binding = std::make_unique<Engine::LifetimeToken>();
    m_ElementId = elementId;
    m_Id = style.Id;
    // An empty or blank thumbnail name starts no load and leaves the image as it was; the ids are
    // already stored, so a press still works.
    if (style.Thumb.find_first_not_of(" \t\r\n") == std::string::npos) return;
    const Engine::LifetimeToken::Watcher binding = m_Binding->Watch();
    // The callback holds a reference and a watcher instead of this, so it reads no member of an
    // entry that may be gone.
    Engine::Ref<Engine::RawImage> image = m_Image;
    VadevFramework::TextureLoader::LoadByQueue(
        rootPath + style.Thumb, std::make_shared<VadevFramework::HttpTextureLoader>(),
        [binding, image](std::shared_ptr<Engine::Texture2D> texture) {
            if (!texture || binding.expired()) return;
            if (Engine::RawImage* raw = image.Get()) raw->SetTexture(std::move(texture));
        },
        VadevFramework::CacheLevel::Cache_0);
}

void ShapeItem::SetRecycleData() {
    m_Binding = std::make_unique<Engine::LifetimeToken>();
    Engine::RawImage* raw = m_Image.Get();
    if (!raw) return;
    const VadevFramework::SpriteTable* sprites = m_SpriteTable.Get();
    // Without a sprite table or a "None" sprite the texture becomes null, which still removes the
    // old thumbnail.
    const std::shared_ptr<Engine::Sprite> none = sprites ? sprites->Get("None") : nullptr;
    raw->SetTexture(none ? none->texture() : nullptr);
}

void ShapeItem::SetShapeSelect(bool flag) {
    if (AvatarUIOnHoverEvent* marker = m_Event.Get()) marker->SetShapeAndColorSelect(flag);
}

bool ShapeItem::IsSelect() const {
    const AvatarUIOnHoverEvent* marker = m_Event.Get();
    return marker && marker->IsSelect();
}

void ShapeItem::OnPress() {
    // Sent before the tick is set, because this entry's own listener clears its tick as well.
    EventSystemManager::Instance().Send(AvatarEventID::StyleItemSelect);
    SetShapeSelect(true);
    EventSystemManager::Instance().Send(AvatarEventID::UpdateStyleMap,
                                        Engine::ObjectArray{Engine::Value(m_ElementId), Engine::Value(m_Id)});
}

void ShapeItem::OnStyleItemSelect(int, const Engine::ObjectArray&) { SetShapeSelect(false); }

}  // namespace Nimbo
