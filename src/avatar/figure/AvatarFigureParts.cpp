/*
 * Walks the child objects of a figure and sets blend shape weights on its meshes, keeping no state
 * between calls. The walks for a live child, for clearing children and for an active skin accept a
 * null object, so a caller can pass one lookup's result straight into the next. The weight setters
 * change only shapes on the renderers they are given.
 */
#include "avatar/figure/AvatarFigureParts.h"

#include <algorithm>
#include <cmath>

#include "avatar/records/AvatarRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Nimbo {

Engine::GameObject* AvatarFigureParts::FirstLiveChild(const Engine::GameObject* object) {
    if (!object) return nullptr;
    const Engine::Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        if (Engine::GameObject* child = transform->GetChild(i)->gameObject(); child->IsAlive()) return child;
    return nullptr;
}

void AvatarFigureParts::DestroyChildren(Engine::GameObject* object) {
    if (!object) return;
    const Engine::Transform* transform = object->transform();
    // Goes from the last child down because an immediate destroy shortens the child list. Counting
    // up over three children would remove index 0, then skip the child that had moved into its
    // place.
    for (int i = transform->childCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(transform->GetChild(i)->gameObject());
}

Engine::SkinnedMeshRenderer* AvatarFigureParts::FirstActiveSkin(const Engine::GameObject* object) {
    return object && object->IsAlive() ? object->GetComponentInChildren<Engine::SkinnedMeshRenderer>() : nullptr;
}

void AvatarFigureParts::SetLayerBelow(Engine::GameObject* object, int layer) {
    object->SetLayer(layer);
    const Engine::Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) SetLayerBelow(transform->GetChild(i)->gameObject(), layer);
}

int AvatarFigureParts::MaterialSlotOf(const std::string& renderRelativePath) {
    if (renderRelativePath == "beard") return 2;
    if (renderRelativePath == "eyebrow") return 1;
    return 3;
}

void AvatarFigureParts::SetStyleShape(Engine::SkinnedMeshRenderer& render, const std::map<std::string, int>& shapes,
                                      const DetailElement& element, const std::string& bsName) {
    for (const auto& style : element.Styles) {
        if (!style) continue;
        // The key joins the element's path and the style's path, the same way UpdateStyle builds
        // the chosen name.
        const auto sister = shapes.find(element.RenderRelativePath + style->RenderPath);
        if (sister != shapes.end()) render.SetBlendShapeWeight(sister->second, 0);
    }
    // Runs after the zeroing because the chosen shape is normally one of those just cleared. An
    // unknown name adds no entry to the map and leaves the element's known shapes at 0.
    if (const auto chosen = shapes.find(bsName); chosen != shapes.end())
        render.SetBlendShapeWeight(chosen->second, 100);
}

void AvatarFigureParts::SetMouthShape(std::span<Engine::SkinnedMeshRenderer* const> meshes, int index, float value) {
    // Clamping would let a NaN through, so it is stopped here. Finite values are scaled, then
    // limited: 0.5 gives 50, 1.3 gives 100 and -0.2 gives 0.
    if (!std::isfinite(value)) return;
    const float weight = std::clamp(value * 100.0f, 0.0f, 100.0f);
    for (Engine::SkinnedMeshRenderer* mesh : meshes)
        if (mesh) mesh->SetBlendShapeWeight(index, weight);
}

}  // namespace Nimbo
