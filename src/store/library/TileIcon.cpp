/*
 * Numbers each load with a shared counter that Clear raises, so a finished load can tell whether
 * its picture is still wanted.
 */
#include "store/library/TileIcon.h"

#include "engine/assets/Texture2D.h"
#include "framework/textures/TextureLoader.h"

namespace Nimbo {

void TileIcon::Load(const std::string& url) {
    Clear();
    if (url.empty()) return;
    const int request = *m_Request;
    VadevFramework::TextureLoader::Load(
        url,
        [image = m_Image, current = std::weak_ptr<int>(m_Request),
         request](std::shared_ptr<Engine::Texture2D> texture) {
            // The counter is held weakly, so a callback that outlives the icon finds it gone.
            // Example: two loads on a new icon take numbers 1 and 2; when the first arrives, 2 !=
            // 1 and it is dropped.
            auto live = current.lock();
            if (!texture || !live || *live != request || !image) return;
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->SetTexture(texture);
            sprite->SetRect({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
            image->SetSprite(std::move(sprite));
        },
        VadevFramework::CacheLevel::Cache_0);
}

void TileIcon::Clear() {
    ++*m_Request;
    if (Engine::Image* image = m_Image.Get()) image->SetSprite(nullptr);
}

void TileIcon::SetAlpha(float alpha) {
    if (Engine::Image* image = m_Image.Get()) image->SetColor(Engine::Color{1, 1, 1, alpha});
}

}  // namespace Nimbo
