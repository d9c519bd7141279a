/*
 * Writes a mesh to its binary form and reads it back, then feeds the reader damaged versions of
 * the same bytes. SkinnedQuad() supplies a small mesh that uses each section checked here:
 * vertices, texture coordinates, two sub-meshes, bone weights, bind poses and blend shapes. The
 * reader must refuse truncated, altered or overlong input with a reason instead of returning a
 * partial mesh.
 */
#include "engine/assets/MeshFormat.h"

#include <gtest/gtest.h>

#include "engine/rendering/Mesh.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using MeshFormatTest = NimboTest::EngineTest;

// Tests depend on this exact shape: the patched field offsets further down are worked out from its
// four vertices and four texture coordinates, so a change here moves them.
std::shared_ptr<Mesh> SkinnedQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0.5f}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The count comes before the triangles, since the second list goes into sub-mesh 1, which has
    // to exist by then.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({2, 3, 0}, 1);
    BoneWeight shared;
    // Four influences per vertex; the two unused slots have weight 0, and the used ones add up to
    // 1.
    shared.boneIndex = {0, 1, 0, 0};
    shared.weight = {0.25f, 0.75f, 0, 0};
    mesh->SetBoneWeights({shared, shared, shared, shared});
    glm::mat4 pose(1.0f);
    // glm matrices are indexed by column, so this sets the fourth column, a translation by (1, 2,
    // 3).
    pose[3] = {1, 2, 3, 1};
    mesh->SetBindposes({glm::mat4(1.0f), pose});
    // One offset per vertex, four in all, as in the second shape below.
    mesh->AddBlendShapeFrame("jawOpen", 100, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, -1, 0}});
    mesh->AddBlendShapeFrame("BS_Girl.Body", 50, std::vector<glm::vec3>(4, glm::vec3(0.5f)));
    return mesh;
}

TEST_F(MeshFormatTest, AMeshComesBackAsItWasWritten) {
    auto mesh = SkinnedQuad();
    ErrorOr<std::shared_ptr<Mesh>> read = MeshFormat::Read(MeshFormat::Write(*mesh));
    ASSERT_TRUE(read) << read.error();
    const Mesh& back = *read.value();
    EXPECT_EQ(back.vertices(), mesh->vertices());
    EXPECT_EQ(back.uv(), mesh->uv());
    EXPECT_EQ(back.subMeshCount(), 2);
    EXPECT_EQ(back.GetTriangles(1), mesh->GetTriangles(1));
    ASSERT_EQ(back.boneWeights().size(), 4u);
    EXPECT_EQ(back.boneWeights()[2].boneIndex, mesh->boneWeights()[2].boneIndex);
    EXPECT_EQ(back.boneWeights()[2].weight, mesh->boneWeights()[2].weight);
    EXPECT_EQ(back.bindposes(), mesh->bindposes());
    ASSERT_EQ(back.blendShapeCount(), 2);
    EXPECT_EQ(back.GetBlendShapeName(1), "BS_Girl.Body");
    EXPECT_EQ(back.GetBlendShapeFrame(1)->weight, 50);
    EXPECT_EQ(back.GetBlendShapeFrame(0)->deltaVertices, mesh->GetBlendShapeFrame(0)->deltaVertices);
    // The vertices span 0 to 1 in x and y and 0 to 0.5 in z, the latter through the last vertex
    // alone. The quad never sets bounds itself.
    EXPECT_EQ(back.bounds().size, glm::vec3(1, 1, 0.5f));
}

TEST_F(MeshFormatTest, EveryTruncationIsRefusedWithAReason) {
    const std::vector<std::uint8_t> whole = MeshFormat::Write(*SkinnedQuad());
    // Tries each length from 0 to one byte short of the whole, so a cut inside any field or
    // between two sections is included.
    for (size_t length = 0; length < whole.size(); ++length) {
        ErrorOr<std::shared_ptr<Mesh>> read = MeshFormat::Read(std::span(whole).first(length));
        ASSERT_FALSE(read) << length;
        EXPECT_FALSE(read.error().empty());
    }
}

TEST_F(MeshFormatTest, HostileCountsAndIndexesAreRefused) {
    const std::vector<std::uint8_t> whole = MeshFormat::Write(*SkinnedQuad());
    auto patched = [&](size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> bytes = whole;
        // Writes the value with its lowest byte first, the order of the format's fields: 3 becomes
        // 3, 0, 0, 0.
        for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        return bytes;
    };
    // The offsets of the fields in the quad's bytes.
    const size_t vertexCount = 8, uvCount = 12 + 4 * 12, subMeshCount = uvCount + 4 + 4 * 8;
    // With the quad's numbers, the vertices fill bytes 12 to 59, the texture coordinate count is
    // at 60, its pairs fill 64 to 95, the sub-mesh count is at 96 and the first index is at 104.
    const size_t firstIndex = subMeshCount + 8;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> trailing = whole;
    trailing.push_back(0);
    // Each case changes one thing in otherwise valid bytes, so the reason can be tied to it. Index
    // 4 is the first invalid one, as the quad's vertices are 0 to 3; three texture coordinates for
    // four vertices are refused, not padded.
    const Case cases[] = {
        {"no magic", patched(0, 0x4853'4d4f), "no mesh"},
        {"another version", patched(4, 2), "version"},
        {"a huge vertex count", patched(vertexCount, 0xffff'ffffu), "ends inside its vertices"},
        {"texture coordinates for some vertices", patched(uvCount, 3), "some vertices only"},
        {"no sub-mesh", patched(subMeshCount, 0), "sub-meshes"},
        {"an index past the vertices", patched(firstIndex, 4), "names a vertex past the mesh"},
        {"bytes after the end", trailing, "past its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorOr<std::shared_ptr<Mesh>> read = MeshFormat::Read(c.bytes);
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();
    }
}

}  // namespace
}  // namespace Engine
