/*
 * Sizes an icon's box to its picture and fills it, either at once or when the texture loader
 * answers, and passes over a part that is missing or gone.
 */
#include "browser/favourites/FavIconBox.h"

#include "engine/assets/Texture2D.h"
#include "framework/textures/TextureLoader.h"

namespace Nimbo {

void FavIconBox::SetParts(Engine::RawImage* icon, Engine::RectTransform* rect) {
    m_Icon = Engine::Ref<Engine::RawImage>(icon);
    m_IconRect = Engine::Ref<Engine::RectTransform>(rect);
}

glm::vec2 FavIconBox::BoxOf(const Engine::Texture2D* texture, float height) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {height, height};
    // The height stays and the width follows: a 64 x 32 texture in a box 30 high gives 30 * 64 /
    // 32 = 60, so 60 x 30.
    return {height * static_cast<float>(texture->width()) / static_cast<float>(texture->height()), height};
}

void FavIconBox::Show(const std::shared_ptr<Engine::Texture2D>& texture, glm::vec2 size) {
    if (Engine::RectTransform* rect = m_IconRect.Get()) rect->SetSizeDelta(size);
    if (Engine::RawImage* icon = m_Icon.Get()) icon->SetTexture(texture);
}

void FavIconBox::Load(const std::string& path, std::function<bool()> stillBound) {
    if (path.empty()) return;
    // The callback holds copies of the two references and the height instead of `this`, so it does
    // not depend on the box still existing.
    VadevFramework::TextureLoader::Load(
        path,
        [icon = m_Icon, rect = m_IconRect, height = m_Height,
         stillBound = std::move(stillBound)](std::shared_ptr<Engine::Texture2D> texture) {
            // An empty check counts as not bound.
            if (!texture || !stillBound || !stillBound()) return;
            if (Engine::RectTransform* box = rect.Get()) box->SetSizeDelta(BoxOf(texture.get(), height));
            if (Engine::RawImage* image = icon.Get()) image->SetTexture(texture);
        },
        VadevFramework::CacheLevel::Cache_0);
}

}  // namespace Nimbo
