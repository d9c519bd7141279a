#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Image.h"
#include "engine/core/Object.h"

namespace Nimbo {

// The icon picture of a library tile, loaded by address through the
// texture caches (level Cache_0) and shown as a sprite of the whole texture,
// pivot at its centre. Only the last address asked for is shown: a picture
// that arrives after the tile was given another one, or was cleared, or
// after the picture element went, is dropped. Main thread only.
class TileIcon {
public:
    void SetImage(Engine::Image* image) { m_Image = Engine::Ref<Engine::Image>(image); }
    Engine::Image* Image() const { return m_Image.Get(); }

    // An empty address clears the picture.
    void Load(const std::string& url);
    void Clear();
    // White with this alpha (1 full colour, 0.5 dimmed).
    void SetAlpha(float alpha);

private:
    Engine::Ref<Engine::Image> m_Image;
    std::shared_ptr<int> m_Request = std::make_shared<int>(0);
};

}  // namespace Nimbo
