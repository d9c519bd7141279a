#pragma once

#include <map>
#include <span>
#include <string>

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace Engine

namespace Nimbo {

struct DetailElement;

// The walks over a figure's objects that the style application and the rig
// share. A destroyed object may stay among its parent's children until the
// frame ends; these walks step over it. Stateless; main thread only.
class AvatarFigureParts {
public:
    AvatarFigureParts() = delete;

    // The first child that is not destroyed; null for none.
    static Engine::GameObject* FirstLiveChild(const Engine::GameObject* object);
    // Destroys every child at once, the last first.
    static void DestroyChildren(Engine::GameObject* object);
    // The first skinned mesh renderer on an active object at or below `object`.
    static Engine::SkinnedMeshRenderer* FirstActiveSkin(const Engine::GameObject* object);
    // Puts the object and everything below it, inactive objects too, on the layer.
    static void SetLayerBelow(Engine::GameObject* object, int layer);
    // The material slot of a "texture" element: "beard" 2, "eyebrow" 1, any other 3.
    static int MaterialSlotOf(const std::string& renderRelativePath);
    // Sets the shapes of a "facebs" element: every style's shape that
    // `shapes` names to 0, then `bsName` to 100 (the engine's full weight).
    static void SetStyleShape(Engine::SkinnedMeshRenderer& render, const std::map<std::string, int>& shapes,
                              const DetailElement& element, const std::string& bsName);
    // One lip-sync weight: `value` (0 to 1) times 100, kept within the
    // engine's 0 to 100, on shape `index` of each face mesh (null ones
    // skipped); a value that is no finite number changes nothing.
    static void SetMouthShape(std::span<Engine::SkinnedMeshRenderer* const> meshes, int index, float value);
};

}  // namespace Nimbo
