/*
 * Builds a small glTF model in memory, writes it to a temporary folder and checks what
 * GltfImport::Import makes of it. SetUp fills m_Data with raw geometry bytes and m_Json with the
 * description that points into them; Text joins the two into one self-contained document, and
 * Import saves it and runs the importer. One test takes the entries on through a written and
 * reloaded bundle to a live object, the other damages one part of m_Json at a time and checks the
 * error. The JSON's indices follow the order of the Put and Accessor calls.
 */
#include "bundletool/GltfImport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Base64.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"

namespace NimboTools {
namespace {

using Engine::AssetBundleFormat;

// A model of one triangle skinned to two joints ("Root" and its child
// "Tip"), red with a green glow, with one blend shape "Raise" stored sparse
// (vertex 2 moves 1 along glTF's z).
class GltfImportTest : public NimboTest::EngineTest {
protected:
    // Appends the values as raw bytes and registers a buffer view over them, so the nth call makes
    // view n, counted from 0. Padding first to a multiple of 4 keeps each view aligned for its
    // component type, as glTF requires: the indices end at byte 102, so the inverse bind matrices
    // start at 104.
    template <class T>
    void Put(const std::vector<T>& values) {
        while (m_Data.size() % 4) m_Data.push_back(0);
        const size_t at = m_Data.size();
        m_Data.resize(at + values.size() * sizeof(T));
        std::memcpy(m_Data.data() + at, values.data(), values.size() * sizeof(T));
        m_Json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", at}, {"byteLength", values.size() * sizeof(T)}});
    }
    // The view number equals the accessor number for 0 to 4. The component type has to match the
    // element type given to Put: 5126 for float, 5121 for uint8_t, 5123 for uint16_t.
    static nlohmann::json Accessor(int view, int componentType, int count, const char* type) {
        return {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
    }

    void SetUp() override {
        EngineTest::SetUp();
        m_Json = {{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"bufferViews", nlohmann::json::array()}};
        Put(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 0});                  // 0 positions
        // Four joint slots per vertex: vertex 0 hangs on joint 0, vertices 1 and 2 on joint 1,
        // with the whole weight in the first slot.
        Put(std::vector<std::uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});  // 1 joints
        Put(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});         // 2 weights
        Put(std::vector<std::uint16_t>{0, 1, 2});                            // 3 indices
        std::vector<float> inverse;
        // Column-major, so the last four numbers are the translation: y -1 for the first joint and
        // -2 for the second.
        for (float y : {-1.0f, -2.0f}) inverse.insert(inverse.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, y, 0, 1});
        Put(inverse);                        // 4 inverse bind matrices
        Put(std::vector<std::uint16_t>{2});  // 5 the shape's sparse indices
        Put(std::vector<float>{0, 0, 1});    // 6 the shape's sparse values
        // Having no bufferView of its own, the accessor starts as three zero vectors, and the
        // sparse part then overwrites element 2 with (0, 0, 1).
        nlohmann::json shape = {{"componentType", 5126},
                                {"count", 3},
                                {"type", "VEC3"},
                                {"sparse",
                                 {{"count", 1},
                                  {"indices", {{"bufferView", 5}, {"componentType", 5123}}},
                                  {"values", {{"bufferView", 6}}}}}};
        m_Json["accessors"] = {Accessor(0, 5126, 3, "VEC3"), Accessor(1, 5121, 3, "VEC4"),
                               Accessor(2, 5126, 3, "VEC4"), Accessor(3, 5123, 3, "SCALAR"),
                               Accessor(4, 5126, 2, "MAT4"), shape};
        // nlohmann turns a brace list made only of string-led pairs into an object and other lists
        // into an array; the extra outer braces make this an array of one mesh.
        m_Json["meshes"] = {{{"name", "Tri"},
                             {"extras", {{"targetNames", {"Raise"}}}},
                             {"primitives",
                              {{{"attributes", {{"POSITION", 0}, {"JOINTS_0", 1}, {"WEIGHTS_0", 2}}},
                                {"indices", 3},
                                {"material", 0},
                                {"targets", {{{"POSITION", 5}}}}}}}}};
        m_Json["materials"] = {{{"name", "Red"},
                                {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}},
                                {"emissiveFactor", {0, 0.5, 0}}}};
        // Joints are node numbers, while JOINTS_0 holds positions in this list: joint 1 of a
        // vertex is node 2, "Tip".
        m_Json["skins"] = {{{"joints", {1, 2}}, {"skeleton", 1}, {"inverseBindMatrices", 4}}};
        m_Json["nodes"] = {{{"name", "Model"}, {"children", {1, 3}}},
                           {{"name", "Root"}, {"translation", {0, 1, 2}}, {"children", {2}}},
                           {{"name", "Tip"}, {"translation", {0, 1, 0}}},
                           {{"name", "Skin"}, {"mesh", 0}, {"skin", 0}}};
        m_Json["scenes"] = {{{"nodes", {0}}}};
    }

    Engine::ErrorOr<std::vector<AssetBundleFormat::Entry>> Import(const std::string& text) {
        const std::string path = m_Folder.File("Model.gltf");
        NimboTest::WriteFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return GltfImport::Import(path);
    }
    std::string Text() {
        // Works on a copy, so m_Json never holds the buffer and a test may change it and call Text
        // again.
        nlohmann::json json = m_Json;
        json["buffers"] = {{{"byteLength", m_Data.size()},
                            {"uri", "data:application/octet-stream;base64," + Engine::Base64Encode(m_Data)}}};
        return json.dump();
    }

    NimboTest::TempFolder m_Folder;
    nlohmann::json m_Json;
    std::vector<std::uint8_t> m_Data;
};

TEST_F(GltfImportTest, ASkinnedModelBecomesATemplateWithItsMeshAndMaterial) {
    auto imported = Import(Text());
    ASSERT_TRUE(imported) << imported.error();
    std::vector<std::string> names;
    for (const AssetBundleFormat::Entry& entry : imported.value()) names.push_back(entry.name + ":" + entry.type);
    // The order counts too. The mesh entry is named after its node "Skin", not after the mesh's
    // own name "Tri".
    EXPECT_EQ(names, (std::vector<std::string>{"Model.Red:Material", "Model.Skin:Mesh", "Model:Prefab"}));
    auto bytes = AssetBundleFormat::Write(imported.value());
    auto bundle = Engine::AssetBundle::LoadFromMemory(bytes.TakeValue());
    ASSERT_TRUE(bundle);
    Engine::GameObject* model = Engine::Object::Instantiate(bundle->LoadAsset<Engine::Prefab>("Model"));
    Engine::Transform* root = model->transform()->Find("Root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->localPosition(), glm::vec3(0, 1, -2));  // z negated
    auto* renderer = model->transform()->Find("Skin")->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMesh());
    EXPECT_EQ(renderer->bones(), (std::vector<Engine::Transform*>{root, root->Find("Tip")}));
    EXPECT_EQ(renderer->rootBone(), root);
    const Engine::Mesh& mesh = *renderer->sharedMesh();
    EXPECT_EQ(mesh.vertices()[1], glm::vec3(1, 0, 0));
    EXPECT_EQ(mesh.boneWeights()[2].boneIndex[0], 1);
    EXPECT_EQ(mesh.bindposes()[1][3], glm::vec4(0, -2, 0, 1));
    ASSERT_EQ(mesh.GetBlendShapeIndex("Raise"), 0);
    EXPECT_EQ(mesh.GetBlendShapeFrame(0)->deltaVertices, (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}, {0, 0, -1}}));
    const Engine::Material* material = renderer->SlotMaterial(0);
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shader(), "Unlit/Texture");
    EXPECT_EQ(material->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(material->GetColor("_EmissionColor"), glm::vec4(0, 0.5f, 0, 1));
}

TEST_F(GltfImportTest, AMalformedModelFailsNamingTheFileAndTheFault) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* fault;
    };
    // Four positions of 12 bytes need 48 where the view has 36; with one joint left in the skin,
    // joint index 1 is out of range; a count of 2 leaves sparse index 2 outside 0 to 1. The node
    // made its own ancestor also gains a second parent, and the ancestor fault is the one
    // expected.
    const Case cases[] = {
        {"a node matrix",
         [](auto& j) { j["nodes"][1]["matrix"] = std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; },
         "the node \"Root\" gives a matrix"},
        {"positions past their view", [](auto& j) { j["accessors"][0]["count"] = 4; }, "reaches past its buffer view"},
        {"a joint past the skin", [](auto& j) { j["skins"][0]["joints"] = {1}; }, "names a joint past its skin's 1"},
        {"a node its own ancestor", [](auto& j) { j["nodes"][2]["children"] = {1}; }, "is its own ancestor"},
        {"a node of two parents",
         [](auto& j) {
             // Tip stays Root's child as well, so it has two parents without any loop.
             j["nodes"][0]["children"] = {1, 3, 2};
         },
         "has two parents"},
        {"no positions", [](auto& j) { j["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         "has no positions"},
        {"indices of no whole triangle", [](auto& j) { j["accessors"][3]["count"] = 2; }, "holds no whole triangles"},
        {"positions as the wrong type", [](auto& j) { j["accessors"][0]["type"] = "VEC2"; }, "has the wrong type"},
        {"a sparse index past its accessor", [](auto& j) { j["accessors"][5]["count"] = 2; },
         "a sparse index lies past its accessor"},
        {"no scene node", [](auto& j) { j["scenes"][0]["nodes"] = nlohmann::json::array(); }, "the scene has no node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json saved = m_Json;
        c.change(m_Json);
        auto imported = Import(Text());
        // Restored before the checks, so the next case starts from the intact model.
        m_Json = saved;
        ASSERT_FALSE(imported);
        EXPECT_NE(imported.error().find("Model.gltf: "), std::string::npos) << imported.error();
        EXPECT_NE(imported.error().find(c.fault), std::string::npos) << imported.error();
    }
    auto garbage = Import("{\"asset\": ");
    ASSERT_FALSE(garbage);
    EXPECT_NE(garbage.error().find("Model.gltf: is no readable glTF model"), std::string::npos) << garbage.error();
}

}  // namespace
}  // namespace NimboTools
