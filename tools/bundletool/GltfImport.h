#pragma once

#include <filesystem>
#include <vector>

#include "engine/assets/AssetBundleFormat.h"
#include "engine/base/ErrorOr.h"

namespace NimboTools {

// Turns a glTF model source (".gltf" with its buffers, or ".glb") into
// bundle assets: a template (Prefab) named after the file holding the
// scene's node tree, and for each node with a mesh a Mesh asset and a
// SkinnedMeshRenderer on that node; one Material asset per glTF material.
//
// - One primitive of a mesh is one sub-mesh, drawn with its material's
//   slot; a primitive without a material gets a white one. Positions, the
//   first texture coordinates, the first joints and weights and the morph
//   targets' positions (named by the mesh's "extras.targetNames", else
//   "Shape<i>") are read; every primitive of a mesh needs the same targets.
// - A node with a skin names its joints as its bones (paths from the
//   node), the skin's inverse bind matrices as its bind poses and the
//   skin's skeleton (else its first joint) as its root bone.
// - glTF's right-handed space becomes the engine's left-handed one by
//   negating z (positions, deltas, rotations, bind poses); texture
//   coordinates count v from the picture's bottom (1 - v).
// - A material: shader "Unlit/Transparent" for alpha mode BLEND, else
//   "Unlit/Texture"; "_Color" its base colour factor, "_EmissionColor" its
//   emissive factor when not black, its base colour texture's picture (a
//   Texture2D asset of the picture file's bytes) as "_MainTex".
// - A single scene root becomes the template's root (named after the file);
//   several are its children.
// Every accessor, view and buffer range is checked before it is read; a
// malformed or unsupported source (a node matrix instead of translation,
// rotation and scale, a joint index past the skin, ...) is a fault naming
// the file and what is wrong.
class GltfImport {
public:
    static Engine::ErrorOr<std::vector<Engine::AssetBundleFormat::Entry>> Import(const std::filesystem::path& file);
};

}  // namespace NimboTools
