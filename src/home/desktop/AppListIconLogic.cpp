#include "home/desktop/AppListIconLogic.h"

#include "framework/textures/TextureLoader.h"

namespace Nimbo {

void AppListIconLogic::LoadTexture(const std::string& uri, SpriteCallback callback) {
    VadevFramework::TextureLoader::Load(
        uri,
        [callback = std::move(callback)](std::shared_ptr<Engine::Texture2D> texture) {
            if (callback) callback(texture ? ToSprite(texture) : nullptr);
        },
        VadevFramework::CacheLevel::Cache_0);
}

std::shared_ptr<Engine::Sprite> AppListIconLogic::ToSprite(const std::shared_ptr<Engine::Texture2D>& texture) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->SetTexture(texture);
    sprite->SetRect({0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    return sprite;
}

}  // namespace Nimbo
