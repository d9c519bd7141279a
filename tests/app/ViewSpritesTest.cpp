// Every sprite a shipped screen looks up, by the names and paths its code
// uses, is in its template and made from a texture of its bundle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/frames/SubWebGroupView.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "home/desktop/DeskTopView.h"
#include "home/topbanner/TopBannerView.h"
#include "shell/toast/ToastType.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/UIComponentRegister.h"
#include "ui/widgets/SpriteTable.h"
#include "voice/assistant/OnlineVoiceLogic.h"

namespace NimboTest {
namespace {

// Where a screen finds a sprite: the sprite table on the object at `path`
// (under the template's root) by `names`, or, with no names, the image
// there, whose own sprite shows `texture`.
struct Lookup {
    // The file's name without directory and extension: "desktopview" is loaded from
    // /AssetBundle/desktopview.assetbundle under the package directory.
    std::string bundle;
    std::string templateName;
    // Empty means the root of the template itself.
    std::string path;
    std::vector<std::string> names;
    // Read only when `names` is empty; rows with names leave it empty.
    std::string texture;
};

// Takes the names from the enum's own table, so that a member added to ToastType is looked up
// without a change here.
std::vector<std::string> ToastIconNames() {
    std::vector<std::string> names;
    for (const auto& [name, value] : EnumTableOf(Nimbo::ToastType{}).Members()) names.push_back(name);
    return names;
}

// The sprite names come from the constants of the screens where these offer them, so a renamed
// constant value is followed here and then has to match the template. The one row without names
// checks the default cover, the image's own sprite.
std::vector<Lookup> Lookups() {
    using Nimbo::DeskTopView;
    using Nimbo::OnlineVoiceLogic;
    using Nimbo::TopBannerView;
    // Both dialog buttons have a sprite table of their own and need the same three names in it.
    const std::vector<std::string> dialogLooks{"Use", "Cancel", "Hover"};
    return {
        {"desktopview",
         "DeskTopView",
         "PnlMain/DOCK/BtnList/BtnIqiyiAR",
         {DeskTopView::kInstalledSprite, DeskTopView::kUninstalledSprite},
         {}},
        {"desktopview", DeskTopView::m_BtnName, "", DeskTopView::BuiltInIconNames(), {}},
        {"topbannerview",
         "TopBannerView",
         "PnlMain",
         {TopBannerView::m_DisconnectKey, TopBannerView::m_MobileKey, TopBannerView::m_WifiKey},
         {}},
        {"voicehelper",
         OnlineVoiceLogic::m_ItemName,
         "",
         {OnlineVoiceLogic::kPlaySprite, OnlineVoiceLogic::kPauseSprite},
         {}},
        {"voicehelper", OnlineVoiceLogic::m_ItemName, "BG/Music/Icon", {}, OnlineVoiceLogic::kDefaultCover},
        {"icontoastview", "IconToastView", "PnlMain", ToastIconNames(), {}},
        {"dialogview", "DialogView", "PnlMain/BG/Dialog/Button/UseButton", dialogLooks, {}},
        {"dialogview", "DialogView", "PnlMain/BG/Dialog/Button/CancelButton", dialogLooks, {}},
        {"subwebgroupview",
         "SubWebGroupView",
         "CenterCanvas/ScaleCanvas",
         {Nimbo::SubWebGroupView::kSpriteHor, Nimbo::SubWebGroupView::kSpriteDef},
         {}},
    };
}

// Registers the UI components before a test's body instantiates a template, since the test then
// looks for a SpriteTable on the copy.
class ViewSpritesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VadevFramework::UIComponentRegister::RegistAll();
    }
};

// The sprite's texture is an asset of `bundle` under the sprite's name.
void ExpectFromBundle(const std::shared_ptr<Engine::Sprite>& sprite, Engine::AssetBundle& bundle,
                      const std::string& what) {
    // A failed ASSERT leaves just this helper, so the caller goes on with the next name.
    ASSERT_TRUE(sprite) << what;
    ASSERT_TRUE(sprite->texture()) << what;
    // Asks the bundle for the texture's own name and compares the two results; a matching name
    // alone is not enough.
    EXPECT_EQ(sprite->texture(), bundle.LoadAsset(sprite->texture()->name())) << what;
}

TEST_F(ViewSpritesTest, EverySpriteAScreenLooksUpIsInItsTemplateFromItsBundle) {
    // A failed ASSERT in this loop ends the whole test, so the rows after it are not checked; a
    // failed EXPECT lets the loop go on.
    for (const Lookup& lookup : Lookups()) {
        const std::string what = lookup.templateName + " at \"" + lookup.path + "\"";
        auto bundle =
            Engine::AssetBundle::LoadFromFile(PackageDir() + "/AssetBundle/" + lookup.bundle + ".assetbundle");
        ASSERT_TRUE(bundle) << lookup.bundle;
        auto prefab = bundle->LoadAsset<Engine::Prefab>(lookup.templateName);
        ASSERT_TRUE(prefab) << what;
        // GoogleTest evaluates the streamed message only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(prefab->sprites().Problems().empty()) << what << ": " << prefab->sprites().Problems().front();
        // New for each row and started before the template is copied, so the count below covers
        // both the copying and the lookups of this row alone.
        LogCapture log;
        Engine::GameObject* copy = Engine::Object::Instantiate(prefab);
        Engine::Transform* part = lookup.path.empty() ? copy->transform() : copy->transform()->Find(lookup.path);
        ASSERT_TRUE(part) << what;
        if (lookup.names.empty()) {
            auto* image = part->gameObject()->GetComponent<Engine::Image>();
            ASSERT_TRUE(image) << what;
            ExpectFromBundle(image->sprite(), *bundle, what);
            // A missing sprite has already failed in ExpectFromBundle, but that returns here all
            // the same, so the sprite is checked again before its texture's name is read.
            if (image->sprite()) {
                EXPECT_EQ(image->sprite()->texture()->name(), lookup.texture) << what;
            }
        } else {
            auto* table = part->gameObject()->GetComponent<VadevFramework::SpriteTable>();
            ASSERT_TRUE(table) << what;
            for (const std::string& name : lookup.names) ExpectFromBundle(table->Get(name), *bundle, what + " " + name);
        }
        EXPECT_EQ(log.Count("sprite"), 0u) << what;
        // The copy uses assets of the bundle, so it goes first and the bundle after it. Several
        // rows name the same bundle file, and each lets go of it before the next row loads it
        // again.
        Engine::Object::DestroyImmediate(copy);
        bundle->Unload(true);
    }
}

}  // namespace
}  // namespace NimboTest
