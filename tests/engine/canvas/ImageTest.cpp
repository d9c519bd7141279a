/*
 * Checks the mesh that an Image builds from its sprite, by the vertex count and the distinct x and
 * u values. A simple image is one quad over the sprite's region; a sliced one is a grid that keeps
 * the border at its size and stretches what lies between. A frame runs after each change, before
 * the mesh is read.
 */
#include "engine/canvas/Image.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace NimboTest {
namespace {

using namespace Engine;

// An image of 64 x 32 units over the left half (8 x 8 pixels) of a 16 x 8 texture.
class ImageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create<RectTransform>("Image");
        static_cast<RectTransform*>(object->transform())->SetSizeDelta({64, 32});
        image = object->AddComponent<Image>();
        sprite = std::make_shared<Sprite>();
        sprite->SetTexture(std::make_shared<Texture2D>(16, 8));
        // The region takes 8 of the texture's 16 pixels across, so u runs from 0 to 0.5.
        sprite->SetRect({0, 0, 8, 8});
        image->SetSprite(sprite);
    }

    // The set folds equal values, leaving one for each column edge. Its comparison is exact, so
    // edges that quads share must come out identical.
    std::set<float> Xs() const {
        std::set<float> xs;
        for (const UIVertex& v : image->meshVertices()) xs.insert(v.position.x);
        return xs;
    }
    std::set<float> Us() const {
        std::set<float> us;
        for (const UIVertex& v : image->meshVertices()) us.insert(v.uv0.x);
        return us;
    }

    Image* image = nullptr;
    std::shared_ptr<Sprite> sprite;
};

TEST_F(ImageTest, ASimpleImageSamplesItsSpritesRegion) {
    RunFrames(1);
    EXPECT_EQ(image->meshVertices().size(), 6u);
    EXPECT_EQ(Us(), (std::set<float>{0.0f, 0.5f}));
    image->SetOverrideSprite(std::make_shared<Sprite>());  // no texture: the whole of it
    RunFrames(1);
    EXPECT_EQ(Us(), (std::set<float>{0.0f, 1.0f}));
}

TEST_F(ImageTest, ASlicedImageKeepsItsBorderInPixelsAndStretchesTheMiddle) {
    sprite->SetBorder({2, 1, 3, 1});
    image->SetType(ImageType::Sliced);
    RunFrames(1);
    EXPECT_EQ(image->meshVertices().size(), 9u * 6u);
    // The left border gives -32 + 2 = -30 and the right one 32 - 3 = 29. In the texture the same
    // edges lie at pixel 2 and pixel 8 - 3 = 5 of 16.
    EXPECT_EQ(Xs(), (std::set<float>{-32, -30, 29, 32}));
    EXPECT_EQ(Us(), (std::set<float>{0.0f, 2.0f / 16, 5.0f / 16, 0.5f}));

    // Too narrow for both edges: they shrink alike and the middle goes.
    static_cast<RectTransform*>(image->transform())->SetSizeDelta({4, 32});
    image->SetVerticesDirty();
    RunFrames(1);
    // The borders need 2 + 3 = 5 units and have 4, so both shrink to 4/5: the left takes 1.6 and
    // ends at -0.4, the right takes 2.4. The empty middle column is left out, which makes 2
    // columns by 3 rows.
    EXPECT_EQ(image->meshVertices().size(), 6u * 6u);
    EXPECT_EQ(Xs(), (std::set<float>{-2.0f, -2.0f + 4 * 2.0f / 5, 2}));
}

}  // namespace
}  // namespace NimboTest
