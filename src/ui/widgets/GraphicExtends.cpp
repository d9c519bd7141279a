/*
 * Reads and writes alpha through the graphic's whole colour value.
 */
#include "ui/widgets/GraphicExtends.h"

#include "engine/canvas/Graphic.h"
#include "engine/core/Debug.h"

namespace VadevFramework {

void GraphicExtends::SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) {
        Engine::Debug::LogError("GraphicExtends.SetAlpha: the graphic is null");
        return;
    }
    graphic->SetColor(graphic->color().WithAlpha(alpha));
}

float GraphicExtends::GetAlpha(const Engine::Graphic* graphic) {
    if (!graphic) {
        Engine::Debug::LogError("GraphicExtends.GetAlpha: the graphic is null");
        // A fully transparent graphic also gives 0, so the result alone does not tell a null
        // graphic apart.
        return 0;
    }
    return graphic->color().a;
}

}  // namespace VadevFramework
