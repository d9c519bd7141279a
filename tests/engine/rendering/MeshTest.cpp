/*
 * Builds a four-vertex square and exercises its sub-mesh triangle lists and blend shapes, in
 * accepted and refused forms. The refusal tests first put the mesh in a good state, then start a
 * LogCapture and make one bad call. They check that the expected line was logged and that the mesh
 * still holds what it held before.
 */
#include "engine/rendering/Mesh.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using MeshTest = NimboTest::EngineTest;

// Has no triangles yet. The tests rely on exactly four vertices: index 4 is the first one out of
// range, and a blend shape needs four deltas.
std::shared_ptr<Mesh> Square() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    return mesh;
}

TEST_F(MeshTest, SubMeshesKeepTheirTrianglesAndJoinInOrder) {
    auto mesh = Square();
    // The count is raised before the lists are set, since a sub-mesh at or past the count is
    // refused. Sub-mesh 1 gets no list, reads as empty and adds nothing to the joined one.
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({2, 3, 0}, 2);
    EXPECT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->GetTriangles(1), std::vector<int>{});
    EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // The one-list form makes it one sub-mesh again.
    mesh->SetTriangles({3, 2, 1});
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{3, 2, 1}));
}

TEST_F(MeshTest, BadTrianglesAndSubMeshesAreRefusedWithALine) {
    struct Case {
        const char* what;
        std::vector<int> triangles;
        int subMesh;
        const char* line;
    };
    const Case cases[] = {
        {"not whole triangles", {0, 1}, 0, "triangles refused"},
        {"an index past the vertices", {0, 1, 4}, 0, "triangles refused"},
        {"a negative index", {0, -1, 2}, 0, "triangles refused"},
        {"a sub-mesh past the count", {0, 1, 2}, 2, "no sub-mesh 2 of 2"},
        {"a negative sub-mesh", {0, 1, 2}, -1, "no sub-mesh -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = Square();
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2}, 1);
        // Started after the good setup, so a captured line can only come from the call under test.
        NimboTest::LogCapture log;
        mesh->SetTriangles(c.triangles, c.subMesh);
        EXPECT_TRUE(log.Contains(c.line));
        // Sub-mesh 0 was empty and sub-mesh 1 held {0, 1, 2}. The joined list being the same shows
        // that the refused call neither stored its triangles nor cleared those in place.
        EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    }
}

TEST_F(MeshTest, BlendShapesAreFoundByNameAndIndex) {
    auto mesh = Square();
    const std::vector<glm::vec3> up(4, glm::vec3(0, 1, 0));
    mesh->AddBlendShapeFrame("jawOpen", 100, up);
    mesh->AddBlendShapeFrame("BS_Girl.Body", 50, up);
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeIndex("BS_Girl.Body"), 1);
    // Names are matched with their case, so the lower-case form is not found.
    EXPECT_EQ(mesh->GetBlendShapeIndex("bs_girl.body"), -1);
    EXPECT_EQ(mesh->GetBlendShapeIndex("missing"), -1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "jawOpen");
    // Two shapes make 0 and 1 the good indexes. Outside them a name reads as empty and a frame as
    // null.
    EXPECT_EQ(mesh->GetBlendShapeName(2), "");
    EXPECT_EQ(mesh->GetBlendShapeName(-1), "");
    ASSERT_NE(mesh->GetBlendShapeFrame(1), nullptr);
    EXPECT_EQ(mesh->GetBlendShapeFrame(1)->weight, 50);
    EXPECT_EQ(mesh->GetBlendShapeFrame(2), nullptr);
}

TEST_F(MeshTest, BadBlendShapesAreRefusedWithALine) {
    struct Case {
        const char* what;
        const char* name;
        float weight;
        size_t deltas;
        const char* line;
    };
    // The delta count must equal the square's four vertices and the weight must be above 0. Adding
    // under a name already present is refused too, not treated as a further frame of that shape.
    const Case cases[] = {
        {"too few deltas", "a", 100, 3, "3 deltas over 4 vertices"},
        {"too many deltas", "a", 100, 5, "5 deltas over 4 vertices"},
        {"a zero weight", "a", 0, 4, "not above 0"},
        {"a taken name", "jawOpen", 100, 4, "the name is taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = Square();
        mesh->AddBlendShapeFrame("jawOpen", 100, std::vector<glm::vec3>(4));
        NimboTest::LogCapture log;
        mesh->AddBlendShapeFrame(c.name, c.weight, std::vector<glm::vec3>(c.deltas));
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(mesh->blendShapeCount(), 1);
    }
}

}  // namespace
}  // namespace Engine
