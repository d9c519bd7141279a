/*
 * Checks a mesh renderer's material slots: the single-material calls work on slot 0 of the list,
 * while the renderer's own materials are copies of the shared ones, kept once they are made.
 */
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using RendererMaterialsTest = NimboTest::EngineTest;

TEST_F(RendererMaterialsTest, SlotZeroIsTheSingleMaterial) {
    auto* renderer = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
    // Nothing has been set yet, so slot 0 reads as null.
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    auto body = std::make_shared<Material>("Unlit/Texture");
    auto brow = std::make_shared<Material>("Unlit/Transparent");
    renderer->SetSharedMaterials({body, brow});
    EXPECT_EQ(renderer->sharedMaterial(), body);
    EXPECT_EQ(renderer->materialCount(), 2);
    // Setting slot 0 leaves the others.
    auto other = std::make_shared<Material>("Other");
    renderer->SetSharedMaterial(other);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{other, brow}));
}

TEST_F(RendererMaterialsTest, OwnCopiesLeaveTheSharedMaterialsAlone) {
    auto* renderer = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
    auto body = std::make_shared<Material>("Unlit/Texture");
    auto brow = std::make_shared<Material>("Unlit/Transparent");
    // The empty middle slot must stay empty and in place, or the copies would no longer line up
    // with the shared list.
    renderer->SetSharedMaterials({body, nullptr, brow});
    std::vector<std::shared_ptr<Material>> own = renderer->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], body);
    EXPECT_EQ(own[1], nullptr);
    EXPECT_EQ(own[2]->shader(), "Unlit/Transparent");
    own[2]->SetColor("_EmissionColor", {1, 0, 0, 1});
    EXPECT_FALSE(brow->HasProperty("_EmissionColor"));
    // The copies are made once: asked again, the same ones, and slot 0 is material().
    EXPECT_EQ(renderer->materials(), own);
    EXPECT_EQ(&renderer->material(), own[0].get());
    // Given back, a list is the renderer's own as it is.
    auto picture = std::make_shared<Material>("Unlit/Transparent");
    // `own` is a separate vector, so this change reaches the renderer only through SetMaterials.
    own[1] = picture;
    renderer->SetMaterials(own);
    // The same pointer comes back, so the given materials are not copied a second time.
    EXPECT_EQ(renderer->materials()[1], picture);
    EXPECT_EQ(renderer->SlotMaterial(1), picture.get());
    // With three slots, index 3 is the first past the end and gives null.
    EXPECT_EQ(renderer->SlotMaterial(3), nullptr);
}

}  // namespace
}  // namespace Engine
