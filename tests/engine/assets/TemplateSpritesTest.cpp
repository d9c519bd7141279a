/*
 * Follows sprite references from a template's JSON to the Image and Button components of its
 * copies. The fixture opens two bundles, so a reference can name a texture of the template's own
 * bundle or of another loaded one. References of the wrong shape fail when the template is read;
 * well-formed ones that cannot be resolved let it load, and are logged when it is instantiated.
 * LoadPanel() has to run before a test touches m_Icons or m_Panel, as it is what opens them.
 */
#include "engine/assets/TemplateSprites.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Object.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// A bundle "icons" with the textures "Play" (16 x 8) and "Sheet" (32 x 32),
// and "panel", whose template "Panel" names sprites of both bundles.
class TemplateSpritesTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Holds "Sheet" alone; "Play" is written next to the template by LoadPanel(), so the two
        // textures are reached through different bundles.
        NimboTest::WriteBundle(m_Folder.File("icons.assetbundle"),
                               {{"Sheet", "Texture2D", NimboTest::EncodePng(32, 32, 4)}});
    }

    // Opens "icons", then "panel" holding "Play" and the template `panel`.
    std::shared_ptr<Prefab> LoadPanel(const Json& panel) {
        // "icons" is opened first and kept in a member, so that it is loaded when the template's
        // reference to "Sheet" has to be resolved.
        m_Icons = AssetBundle::LoadFromFile(m_Folder.File("icons.assetbundle"));
        // The panel file is written anew on each call, which lets one test go through several
        // templates under the same path.
        NimboTest::WriteBundle(
            m_Folder.File("panel.assetbundle"),
            {{"Play", "Texture2D", NimboTest::EncodePng(16, 8, 3)}, NimboTest::JsonAsset("Panel", "Prefab", panel)});
        m_Panel = AssetBundle::LoadFromFile(m_Folder.File("panel.assetbundle"));
        return m_Panel ? m_Panel->LoadAsset<Prefab>("Panel") : nullptr;
    }

    // Builds a template whose child "Icon" has one Image with the given sprite. The value may be a
    // plain name, an object or something malformed, as it is passed on unchanged.
    static Json ImageNamed(const Json& sprite) {
        return {{"children", {{{"name", "Icon"}, {"components", {{{"type", "Image"}, {"sprite", sprite}}}}}}}};
    }

    // Gives null if the copy, its child or the component is absent, so a test can assert on the
    // result instead of crashing on the way.
    static Image* IconOf(GameObject* copy) {
        Transform* icon = copy ? copy->transform()->Find("Icon") : nullptr;
        return icon ? icon->gameObject()->GetComponent<Image>() : nullptr;
    }

    NimboTest::TempFolder m_Folder;
    std::shared_ptr<AssetBundle> m_Icons;
    std::shared_ptr<AssetBundle> m_Panel;
};

TEST_F(TemplateSpritesTest, AWholeTextureOfTheBundleBecomesTheImagesSprite) {
    auto prefab = LoadPanel(ImageNamed("Play"));
    ASSERT_TRUE(prefab);
    Image* icon = IconOf(Object::Instantiate(prefab));
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->sprite());
    // Pointer equality: the sprite uses the same texture object that the bundle returns to other
    // callers, not one decoded again.
    EXPECT_EQ(icon->sprite()->texture(), m_Panel->LoadAsset("Play"));
    // A bare name stands for the whole 16 x 8 texture, with no border and the pivot in the centre.
    EXPECT_EQ(icon->sprite()->rect(), (Rect{0, 0, 16, 8}));
    EXPECT_EQ(icon->sprite()->border(), glm::vec4(0));
    EXPECT_EQ(icon->sprite()->pivot(), glm::vec2(0.5f));
    EXPECT_EQ(IconOf(Object::Instantiate(prefab))->sprite(), icon->sprite()) << "copies share the template's sprites";
}

TEST_F(TemplateSpritesTest, APartOfATextureOfAnotherLoadedBundleKeepsItsRectBorderAndPivot) {
    auto prefab = LoadPanel(
        ImageNamed({{"texture", "Sheet"}, {"rect", {8, 0, 16, 24}}, {"border", {2, 3, 4, 5}}, {"pivot", {0, 1}}}));
    ASSERT_TRUE(prefab);
    Image* icon = IconOf(Object::Instantiate(prefab));
    ASSERT_TRUE(icon && icon->sprite());
    EXPECT_EQ(icon->sprite()->texture(), m_Icons->LoadAsset("Sheet"));
    // The part covers x from 8 to 24 and y from 0 to 24, inside the 32 x 32 sheet. Its borders fit
    // as well: 2 + 4 is within the width of 16 and 3 + 5 within the height of 24.
    EXPECT_EQ(icon->sprite()->rect(), (Rect{8, 0, 16, 24}));
    EXPECT_EQ(icon->sprite()->border(), glm::vec4(2, 3, 4, 5));
    EXPECT_EQ(icon->sprite()->pivot(), glm::vec2(0, 1));
}

TEST_F(TemplateSpritesTest, TheSpriteSwapLooksComeFromTheTemplate) {
    auto prefab = LoadPanel({{"components",
                              {{{"type", "Button"},
                                {"transition", "SpriteSwap"},
                                {"spriteState", {{"pressedSprite", "Play"}, {"disabledSprite", "Sheet"}}}}}}});
    ASSERT_TRUE(prefab);
    auto* button = Object::Instantiate(prefab)->GetComponent<Button>();
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->spriteState().pressedSprite && button->spriteState().disabledSprite);
    EXPECT_EQ(button->spriteState().pressedSprite->texture(), m_Panel->LoadAsset("Play"));
    EXPECT_EQ(button->spriteState().disabledSprite->texture(), m_Icons->LoadAsset("Sheet"));
    // A look that the template does not mention stays null and does not borrow one of the others.
    EXPECT_FALSE(button->spriteState().highlightedSprite);
}

// Each copy says why, and its image goes without a sprite.
TEST_F(TemplateSpritesTest, ASpriteThatDoesNotResolveIsLoggedAtEachCopy) {
    struct Case {
        Json sprite;
        const char* line;
    };
    // In the second case the rect would end at x = 8 + 16 = 24, past the width of 16. In the third
    // the left and right borders need 10 + 10 = 20 of the same 16.
    const Case cases[] = {
        {"Pause", "its texture \"Pause\" is in no bundle it can reach"},
        {{{"texture", "Play"}, {"rect", {8, 0, 16, 8}}}, "its rect lies outside the texture \"Play\" (16 x 8)"},
        {{{"texture", "Play"}, {"border", {10, 0, 10, 0}}}, "its border does not fit its rect"},
    };
    for (const Case& c : cases) {
        auto prefab = LoadPanel(ImageNamed(c.sprite));
        // The template itself still loads; an unresolved sprite is a matter of its copies.
        ASSERT_TRUE(prefab) << c.sprite;
        NimboTest::LogCapture log;
        Image* first = IconOf(Object::Instantiate(prefab));
        Image* second = IconOf(Object::Instantiate(prefab));
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->sprite() || second->sprite()) << c.sprite;
        // Two copies make two lines, so the failure is reported again and not just the first time.
        EXPECT_EQ(
            log.Count("Template \"Panel\": the sprite " + c.sprite.dump() + " of \"Icon\" is not shown: " + c.line), 2u)
            << c.sprite;
        // Closes both bundles and drops their assets, so the next round opens the rewritten panel
        // file from a clean start.
        AssetBundle::UnloadAllAssetBundles(true);
    }
}

TEST_F(TemplateSpritesTest, ATemplateReadWithoutABundleShowsNoSprite) {
    auto prefab = Prefab::FromJson(ImageNamed("Play"), "Loose");
    ASSERT_TRUE(prefab.ok()) << prefab.error();
    // The names are collected when the JSON is read, whether or not they can be resolved; here
    // there is no bundle to resolve "Play" in.
    EXPECT_EQ(prefab.value()->sprites().TextureNames(), std::vector<std::string>{"Play"});
    NimboTest::LogCapture log;
    EXPECT_FALSE(IconOf(Object::Instantiate(prefab.value()))->sprite());
    EXPECT_TRUE(log.Contains("Template \"Loose\": the sprite \"Play\" of \"Icon\" is not shown"));
}

TEST_F(TemplateSpritesTest, MalformedReferencesAreRefusedWhenTheTemplateIsRead) {
    // A reference is a non-empty name or an object with "texture". The cases break this by type,
    // by the missing texture, by a rect of three numbers, by a pivot that is not numeric and by
    // the unknown key "tint".
    const Json refused[] = {
        3,
        "",
        Json::array({"Play"}),
        {{"rect", {0, 0, 1, 1}}},
        {{"texture", "Play"}, {"rect", {0, 0, 1}}},
        {{"texture", "Play"}, {"pivot", "middle"}},
        {{"texture", "Play"}, {"tint", 1}},
    };
    for (const Json& sprite : refused) {
        auto prefab = Prefab::FromJson(ImageNamed(sprite), "Bad");
        ASSERT_FALSE(prefab.ok()) << sprite;
        // The error gives the key and the node, "sprite" of "Icon", so the place can be found in a
        // large template.
        EXPECT_NE(prefab.error().find("the sprite \"sprite\" of \"Icon\""), std::string::npos) << prefab.error();
    }
    // Keys ending in "Sprite" at any depth are sprites too; null names none.
    EXPECT_FALSE(
        Prefab::FromJson({{"components", {{{"type", "Button"}, {"spriteState", {{"pressedSprite", 1}}}}}}}, "B"));
    // A null sprite is a valid way to name none, unlike the empty string above.
    EXPECT_TRUE(Prefab::FromJson(ImageNamed(nullptr), "None"));
}

}  // namespace
}  // namespace Engine
