/*
 * Runs one pooled item of the preview strip, from receiving its data to being cleared for reuse. A
 * tap does not select the item directly: it broadcasts the item's name and URLs, and each node
 * compares the name with its own, so the same event selects one and releases the others. Hovering
 * changes only the rim, never the selection.
 */
#include "store/details/PreviewImgNode.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/textures/HttpTextureLoader.h"
#include "framework/textures/TextureLoader.h"
#include "ui/files/FileLogic.h"

namespace Nimbo {

void PreviewImgNode::RegistComponentType() { Engine::ComponentTypes::Register<PreviewImgNode>("PreviewImgNode"); }

void PreviewImgNode::Awake() {
    Engine::Transform* root = transform();
    if (Engine::Transform* image = root->Find("Mask/Image"))
        m_Image = Engine::Ref<Engine::RawImage>(image->GetComponent<Engine::RawImage>());
    if (Engine::Transform* play = root->Find("Mask/Play")) m_Play = Engine::Ref<Engine::GameObject>(play->gameObject());
    if (Engine::Transform* rim = root->Find("Rim")) m_Rim = Engine::Ref<Engine::GameObject>(rim->gameObject());
    m_Tap = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    m_Listeners.Register(VadevFramework::ViewEventID::SetIntroduceImg,
                         VadevFramework::OnEvent::Bind<&PreviewImgNode::OnSetIntroduceImg>(this));
    ShowRim(false);
}

// The registration from Awake is bound to this object's address, so it must end before the object
// does.
void PreviewImgNode::OnDestroy() { m_Listeners.UnRegisterAll(); }

void PreviewImgNode::SetData(const PreviewItem& item) {
    m_Item = item;
    // The lambda keeps its own copy of the item. The order name, picture URL, resource URL is the
    // event's contract: OnSetIntroduceImg reads the name at index 0.
    if (VadevFramework::UIOnHoverTap* tap = m_Tap.Get())
        tap->m_TapEvent = [item] {
            VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::SetIntroduceImg,
                                                                {item.name, item.pictureUrl, item.resourceUrl});
        };
    // Whatever the file name does not mark as an image gets the play badge.
    if (m_Play) m_Play->SetActive(!VadevFramework::FileLogic::IsImage(item.name));
    VadevFramework::TextureLoader::LoadByQueue(
        item.pictureUrl, std::make_shared<VadevFramework::HttpTextureLoader>(),
        [self = Engine::Ref<PreviewImgNode>(this), url = item.pictureUrl](std::shared_ptr<Engine::Texture2D> texture) {
            PreviewImgNode* node = self.Get();
            // Nodes are reused, so a texture may arrive after the node was destroyed, cleared or
            // given another item. The reference covers the first case, the URL comparison the
            // others.
            if (!node || !texture || !node->m_Image || node->m_Item.pictureUrl != url) return;
            node->m_Image->SetTexture(std::move(texture));
        },
        VadevFramework::CacheLevel::Cache_0);
}

void PreviewImgNode::ResetSprite() {
    m_Item = {};
    // Without this a reused node would keep its rim after the pointer leaves, as OnPointerExit
    // spares selected items.
    isSelect = false;
    ShowRim(false);
    if (m_Image) m_Image->SetTexture(nullptr);
}

bool PreviewImgNode::RimShown() const { return m_Rim && m_Rim->activeSelf(); }

void PreviewImgNode::OnSetIntroduceImg(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const std::string* name = param[0].As<std::string>();
    // A first value that is not a string gives null and deselects the item. Matching is by name
    // alone, so items sharing a name are selected together.
    isSelect = name && *name == m_Item.name;
    ShowRim(isSelect);
}

void PreviewImgNode::OnPointerEnter(Engine::PointerEventData&) { ShowRim(true); }

void PreviewImgNode::OnPointerExit(Engine::PointerEventData&) {
    if (!isSelect) ShowRim(false);
}

void PreviewImgNode::ShowRim(bool show) {
    if (m_Rim) m_Rim->SetActive(show);
}

}  // namespace Nimbo
