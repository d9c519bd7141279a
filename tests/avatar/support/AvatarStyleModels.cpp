/*
 * Builds a style model bundle from a list of bone names and returns its bytes, so a test can serve
 * the model like a downloaded file. StyleModel lays out the prefab as JSON, takes a small skinned
 * mesh from StyleMesh and the renderer's description from Skin, and has the bundle writer put all
 * three assets into a temporary file that it reads back. Mesh and renderer get their bones from
 * the same list, so their counts agree.
 */
#include "avatar/support/AvatarStyleModels.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/MeshFormat.h"
#include "engine/rendering/Mesh.h"
#include "support/BundleFiles.h"
#include "support/TempFolder.h"

namespace NimboTest {
namespace {

using Json = nlohmann::json;

// A three-vertex mesh skinned to that many bones.
std::vector<std::uint8_t> StyleMesh(std::size_t bones) {
    Engine::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    std::vector<Engine::BoneWeight> weights(3);
    // The whole weight sits in the first slot, so each vertex follows a single bone and its
    // weights add up to 1.
    for (auto& weight : weights) weight.weight = {1, 0, 0, 0};
    mesh.SetBoneWeights(weights);
    // One identity bind pose per bone; with no bones the list is empty.
    mesh.SetBindposes(std::vector<glm::mat4>(bones, glm::mat4(1.0f)));
    return Engine::MeshFormat::Write(mesh);
}

// The first bone doubles as the root bone; without bones the root is written as null, as front()
// needs a non-empty array.
Json Skin(const std::string& mesh, const Json& materials, const Json& bones) {
    return {{"type", "SkinnedMeshRenderer"},
            {"sharedMesh", {{"asset", mesh}}},
            {"sharedMaterials", materials},
            {"bones", bones},
            {"rootBone", bones.empty() ? Json(nullptr) : bones.front()}};
}

}  // namespace

std::string AvatarStyleModels::StyleModel(const std::string& asset, const std::vector<std::string>& boneNames) {
    Json children = Json::array();
    Json bones = Json::array();
    for (const auto& name : boneNames) {
        children.push_back({{"name", name}});
        // The renderer sits on the "Mesh" child, a sibling of the bones, so a bone's path climbs
        // to the parent first: "Hip" becomes "../Hip".
        bones.push_back("../" + name);
    }
    children.push_back({{"name", "Mesh"}, {"components", {Skin("StyleMesh", {{{"asset", "StyleMat"}}}, bones)}}});
    TempFolder folder;
    const std::string path = folder.File("style.bundle");
    WriteBundle(path, {{"StyleMesh", "Mesh", StyleMesh(boneNames.size())},
                       JsonAsset("StyleMat", "Material", {{"shader", "Unlit/Texture"}}),
                       JsonAsset(asset, "Prefab", {{"name", asset}, {"children", children}})});
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace NimboTest
