#pragma once

#include <string>

namespace Engine {

// Base of every loaded asset (textures, audio clips, text assets, scene-object
// templates, materials). Assets are shared objects (std::shared_ptr): whoever
// holds one keeps it; the loaders and pools that hand them out decide when
// they let go.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

}  // namespace Engine
