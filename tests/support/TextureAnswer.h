#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Texture2D.h"

namespace NimboTest {

// Records how a texture load answered one caller: how often, and with what.
struct TextureAnswer {
    int calls = 0;
    std::shared_ptr<Engine::Texture2D> texture;

    std::function<void(std::shared_ptr<Engine::Texture2D>)> Callback() {
        return [this](std::shared_ptr<Engine::Texture2D> t) {
            ++calls;
            texture = std::move(t);
        };
    }
};

}  // namespace NimboTest
