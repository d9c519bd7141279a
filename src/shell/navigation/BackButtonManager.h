#pragma once

#include <memory>

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The look of an on-screen back button: its image shows the sprite "Hover"
// of the sprite table on the same object while the ray rests on it, and
// "Normal" otherwise. Before its first frame it takes the image, the sprite
// table and the hover behaviour of its own object and sets the hover
// behaviour's enter and exit actions. Missing parts leave it without effect.
// Main thread only.
class BackButtonManager : public Engine::MonoBehaviour {
public:
    static constexpr const char* HOVER = "Hover";
    static constexpr const char* NORMAL = "Normal";

    void PointerChangeEnter();
    void PointerChangeExit();

protected:
    void Start() override;

private:
    Engine::Image* m_Image = nullptr;
    VadevFramework::SpriteTable* m_SpriteTable = nullptr;
    VadevFramework::UIOnHoverEvent* m_UIOnHoverEvent = nullptr;
    std::shared_ptr<Engine::Sprite> m_SpriteHover;
    std::shared_ptr<Engine::Sprite> m_SpriteNormal;
};

}  // namespace Nimbo
