#pragma once

namespace Engine {

// Registers the drawing components templates can carry (ComponentTypes):
//
//   {"type": "SkinnedMeshRenderer",
//    "sharedMesh": {"asset": "BodyMesh"},
//    "sharedMaterials": [{"asset": "Skin"}, null],
//    "bones": ["../../Root", "../../Root/Hips", null],
//    "rootBone": "../../Root",
//    "blendShapeWeights": [0, 100]}
//
// Meshes and materials are assets of the template's bundle (TemplateAssets).
// Bones are paths from the renderer's object: ".." steps up to the parent
// (never above the copy's root), a name steps down to the first child of
// that name; null, or a path that reaches nothing, is an empty entry.
// Called once by the engine's component registry.
void RegisterRenderingComponentTypes();

}  // namespace Engine
