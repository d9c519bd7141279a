/*
 * Writes small asset bundles for a whole figure and for single style models, describing the
 * objects as JSON and the meshes as minimal binary data. One list of bone paths feeds the skeleton
 * hierarchy, the renderers' bone references and the number of bind poses, which keeps the three in
 * step. Likewise the shape lists feed both the meshes and the names the tests ask for. Renderers
 * refer to meshes and materials by their asset names, so these must match the names given to
 * WriteBundle in the same bundle.
 */
#include "avatar/support/AvatarFigureBundles.h"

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

// A parent has to stand before its children, because Skeleton() hangs each bone on one it has
// already made. The order is also the bone order of the figure's renderers.
const std::vector<std::string> kFigureBonePaths = {
    "Root",
    "Root/Hips",
    "Root/Hips/Spine",
    "Root/Hips/Spine/Chest",
    "Root/Hips/Spine/Chest/Neck",
    "Root/Hips/Spine/Chest/Neck/Head",
    "Root/Hips/Spine/Chest/L_Shoulder",
    "Root/Hips/Spine/Chest/L_Shoulder/L_Arm",
    "Root/Hips/Spine/Chest/L_Shoulder/L_Arm/L_Hand",
    "Root/Hips/Spine/Chest/R_Shoulder",
    "Root/Hips/Spine/Chest/R_Shoulder/R_Arm",
    "Root/Hips/Spine/Chest/R_Shoulder/R_Arm/R_Hand",
    "Root/Hips/L_Leg",
    "Root/Hips/L_Leg/L_Foot",
    "Root/Hips/R_Leg",
    "Root/Hips/R_Leg/R_Foot",
};

// A three-vertex skinned mesh with those bones and shapes.
std::vector<std::uint8_t> FigureMesh(std::size_t bones, const std::vector<std::string>& shapes) {
    // The geometry is the least that can be skinned: one triangle whose vertices give their full
    // weight to the first influence, and identity bind poses. There has to be one bind pose per
    // bone of the renderer. The blend shape frames hold three zero offsets, matching the three
    // vertices, so a shape can be found by name and weighted but moves nothing.
    Engine::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    std::vector<Engine::BoneWeight> weights(3);
    for (auto& weight : weights) weight.weight = {1, 0, 0, 0};
    mesh.SetBoneWeights(weights);
    mesh.SetBindposes(std::vector<glm::mat4>(bones, glm::mat4(1.0f)));
    for (const auto& shape : shapes) mesh.AddBlendShapeFrame(shape, 100, std::vector<glm::vec3>(3));
    return Engine::MeshFormat::Write(mesh);
}

// The skeleton's nested objects from the paths, in their order.
Json Skeleton() {
    Json root = {{"name", "Root"}, {"children", Json::array()}};
    // Starts at 1 because the first path, "Root", is the object made above.
    for (std::size_t i = 1; i < kFigureBonePaths.size(); ++i) {
        const std::string& path = kFigureBonePaths[i];
        // Walks down from the root for each path, since a pointer kept from an earlier one could
        // be invalidated by a push_back. For "Root/Hips/Spine/Chest" the start is 5, the inner
        // loop steps into Hips and then Spine, and the remaining "Chest" is added there.
        Json* at = &root;
        std::size_t start = path.find('/') + 1;
        for (std::size_t slash = path.find('/', start); slash != std::string::npos; slash = path.find('/', start)) {
            const std::string name = path.substr(start, slash - start);
            // The loop's range is fixed before the first pass, so moving the pointer inside it
            // does not change the array being searched.
            for (auto& child : (*at)["children"])
                if (child["name"] == name) at = &child;
            start = slash + 1;
        }
        (*at)["children"].push_back({{"name", path.substr(start)}, {"children", Json::array()}});
    }
    return root;
}

// The first bone serves as root bone; with no bones it is null, as front() may not be called on an
// empty array.
Json Skin(const std::string& mesh, const Json& materials, const Json& bones) {
    return {{"type", "SkinnedMeshRenderer"},
            {"sharedMesh", {{"asset", mesh}}},
            {"sharedMaterials", materials},
            {"bones", bones},
            {"rootBone", bones.empty() ? Json(nullptr) : bones.front()}};
}

std::vector<std::string> LipSyncShapes() {
    std::vector<std::string> shapes;
    for (int i = 0; i < 52; ++i) shapes.push_back("lipSync" + std::to_string(i));
    return shapes;
}

}  // namespace

// For "Root" there is no slash: rfind gives npos, adding 1 wraps to 0, and substr returns the
// whole name. The result keeps the order of the path list.
const std::vector<std::string>& AvatarFigureBundles::SkeletonNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const auto& path : kFigureBonePaths) names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }();
    return kNames;
}

// The order fixes the blend shape indices of the body mesh: lipSync0 to lipSync51 are 0 to 51,
// "BS_Girl.Body" is 52, "BS_Eye.01" is 53 and "BS_Nose.01" is 56, up to 67 for "BS_Ear.03".
const std::vector<std::string>& AvatarFigureBundles::FigureShapes() {
    static const std::vector<std::string> kShapes = [] {
        std::vector<std::string> shapes = LipSyncShapes();
        shapes.push_back("BS_Girl.Body");
        for (const char* prefix : {"BS_Eye.", "BS_Nose.", "BS_Mouth.", "BS_Face.", "BS_Ear."})
            for (const char* number : {"01", "02", "03"}) shapes.push_back(std::string(prefix) + number);
        return shapes;
    }();
    return kShapes;
}

void AvatarFigureBundles::WriteFigure(const std::string& path) {
    Json bones = Json::array();
    // The paths are relative to the object carrying the renderer: from Geometry/Body, two steps up
    // lead to Avatar, which is the parent of Root.
    for (const auto& bone : kFigureBonePaths) bones.push_back("../../" + bone);
    const Json slots = {{{"asset", "Body"}}, {{"asset", "Eyebrow"}}, {{"asset", "Body"}}, {{"asset", "Other"}}};
    const Json mouthSlots = {{{"asset", "Body"}}};
    Json geometry = {{"name", "Geometry"},
                     {"children",
                      {{{"name", "Body"}, {"components", {Skin("BodyMesh", slots, bones)}}},
                       {{"name", "Lower_jaw_teeth"}, {"components", {Skin("MouthMesh", mouthSlots, bones)}}},
                       {{"name", "Tongue"}, {"components", {Skin("MouthMesh", mouthSlots, bones)}}}}}};
    // The attachment objects start with a name only, without components or children.
    for (const char* holder : {"Hair_GRP", "Glasses_GRP", "Cloth_GRP", "Pants_GRP", "Shoes_GRP"})
        geometry["children"].push_back({{"name", holder}});
    const Json figure = {
        {"name", "AvatarFigure"},
        {"children",
         {{{"name", "AvatarTrans"}, {"children", {{{"name", "Avatar"}, {"children", {Skeleton(), geometry}}}}}}}}};
    WriteBundle(path, {{"BodyMesh", "Mesh", FigureMesh(kFigureBonePaths.size(), FigureShapes())},
                       {"MouthMesh", "Mesh", FigureMesh(kFigureBonePaths.size(), LipSyncShapes())},
                       JsonAsset("Body", "Material", {{"shader", "Unlit/Texture"}}),
                       JsonAsset("Eyebrow", "Material", {{"shader", "Unlit/Transparent"}}),
                       JsonAsset("Other", "Material", {{"shader", "Unlit/Transparent"}}),
                       JsonAsset("AvatarFigure", "Prefab", figure)});
}

// The bone objects are siblings of "Mesh", hence the single step up in their paths. The mesh gets
// as many bind poses as there are names and no blend shapes. An empty name list gives a model with
// only the "Mesh" child and a null root bone.
std::string AvatarFigureBundles::StyleModel(const std::string& asset, const std::vector<std::string>& boneNames) {
    Json children = Json::array();
    Json bones = Json::array();
    for (const auto& name : boneNames) {
        children.push_back({{"name", name}});
        bones.push_back("../" + name);
    }
    children.push_back({{"name", "Mesh"}, {"components", {Skin("StyleMesh", {{{"asset", "StyleMat"}}}, bones)}}});
    TempFolder folder;
    const std::string path = folder.File("style.bundle");
    WriteBundle(path, {{"StyleMesh", "Mesh", FigureMesh(boneNames.size(), {})},
                       JsonAsset("StyleMat", "Material", {{"shader", "Unlit/Texture"}}),
                       JsonAsset(asset, "Prefab", {{"name", asset}, {"children", children}})});
    // WriteBundle works on a path, so the bundle goes through a temporary file. Binary mode keeps
    // the bytes unchanged on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace NimboTest
