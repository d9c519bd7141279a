// Labels and template sprites as the renderer draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "support/BundleFiles.h"
#include "support/LogCapture.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

// The helpers work as a pair: AddLabel sets a line against the left edge, so the columns
// LitColumns finds can be compared with the width the label lays out.
class TextRenderTest : public RenderTest {
protected:
    // The columns of the picture in which some pixel is lit, as [first, last]; {-1, -1} when none is.
    static std::pair<int, int> LitColumns(const Texture2D& picture) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                // Red alone is enough because the labels are white, and the threshold leaves out
                // the faint pixels along a glyph's edge.
                if (PixelAt(picture, x, y).r > 96) {
                    if (first < 0) first = x;
                    last = x;
                    // One lit pixel settles the column. As x only grows, first keeps the earliest
                    // such column and last ends on the latest.
                    break;
                }
            }
        }
        return {first, last};
    }

    static Text* AddLabel(GameObject* canvas, const std::string& text, int size) {
        GameObject* object = GameObject::Create<RectTransform>("Label");
        object->transform()->SetParent(canvas->transform(), false);
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetSizeDelta({kSize, kSize});
        auto* label = object->AddComponent<Text>();
        label->SetFontSize(size);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetColor(Color::white());
        label->SetText(text);
        return label;
    }
};

TEST_F(TextRenderTest, DrawnLineIsAsWideAsTheGeneratorLaysItOut) {
    // The ink of a line spans its advances less the side bearings of its
    // first and last glyph, a pixel or two at these sizes.
    for (const std::string text : {"HHHH", "Hello", "Type", "\xe4\xbd\xa0\xe5\xa5\xbd"}) {
        SCOPED_TRACE(text);
        Camera* camera = MakeCamera();
        GameObject* canvas = MakeCanvas(camera);
        Text* label = AddLabel(canvas, text, 16);
        auto picture = Draw(camera);
        const auto [first, last] = LitColumns(*picture);
        ASSERT_GE(first, 0) << "nothing drawn";
        const float preferred = label->preferredWidth();
        // Rules out a layout and a picture that agree only because both are nearly empty.
        EXPECT_GT(preferred, 20.0f);
        EXPECT_LE(first, 3);
        // Columns count from 0, so last + 1 is the distance from the left edge: ink ending in
        // column 39 reaches 40 pixels.
        EXPECT_NEAR(static_cast<float>(last + 1), preferred, 3.0f);
        // Each round builds its own camera and canvas, so both go before the next one draws.
        Object::DestroyImmediate(canvas);
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(TextRenderTest, ImageShowsTheSpriteItsTemplateNames) {
    auto bundle = AssetBundle::LoadFromFile(PackageDir() + "/AssetBundle/voicehelper.assetbundle");
    ASSERT_TRUE(bundle);
    auto prefab = bundle->LoadAsset<Prefab>("VoiceHelper");
    ASSERT_TRUE(prefab);
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    LogCapture log;  // the feature components the engine alone does not know
    GameObject* copy = Object::Instantiate(prefab, canvas->transform());
    Transform* cover = copy->transform()->Find("BG/Music/Icon");
    ASSERT_TRUE(cover);
    auto* image = cover->gameObject()->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite());
    auto texture = std::dynamic_pointer_cast<Texture2D>(image->sprite()->texture());
    ASSERT_TRUE(texture);
    // The cover alone, over the whole picture.
    cover->SetParent(canvas->transform(), false);
    // The order matters: the cover has left the copy's tree by now, so switching the copy off
    // hides the rest of the template and leaves the cover active.
    copy->SetActive(false);
    auto* rect = static_cast<RectTransform*>(cover);
    // With both anchors on one point the size delta is the full size, not an addition to the
    // parent's.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({kSize, kSize});
    // A white tint leaves the texture's own colours unchanged, which the comparison below relies
    // on.
    image->SetColor(Color::white());
    auto picture = Draw(camera);
    // The texture's centre pixel, its rows held from the top down.
    const int x = texture->width() / 2;
    const int row = texture->height() / 2;
    const std::size_t bytes = BytesPerPixel(texture->format());
    const auto pixels = texture->GetRawTextureData();
    // For a 4 x 4 texture of 4 bytes a pixel, row 2 and x 2 give pixel 10, which starts at byte
    // 40.
    const std::size_t at = (static_cast<std::size_t>(row) * texture->width() + x) * bytes;
    // The first three bytes are taken as red, green and blue, so the format must store them in
    // that order; alpha is expected opaque whatever the texture holds.
    const glm::ivec4 expected{pixels[at], pixels[at + 1], pixels[at + 2], 255};
    // Without this check an image that was never drawn could pass as a black cover.
    ASSERT_NE(expected, kBlack) << "the cover must differ from the background";
    ExpectPixel(*picture, kSize / 2, kSize / 2, expected, 8);
    Object::DestroyImmediate(copy);
    bundle->Unload(true);
}

}  // namespace
}  // namespace NimboTest
