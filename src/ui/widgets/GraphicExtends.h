#pragma once

namespace Engine {
class Graphic;
}

namespace VadevFramework {

// The alpha of a UI graphic's colour.
class GraphicExtends {
public:
    // Keeps red, green and blue. A null graphic is logged.
    static void SetAlpha(Engine::Graphic* graphic, float alpha);
    // 0 (and an error line) for a null graphic.
    static float GetAlpha(const Engine::Graphic* graphic);
};

}  // namespace VadevFramework
