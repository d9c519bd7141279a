/*
 * Runs the bundle builder on small source trees written to a temporary folder and checks what it
 * leaves in the output folder. The first tests load the built bundles back through the engine, or
 * read their raw bytes. The others add one file to a good tree and expect a certain message, and
 * no manifest, when the build fails. All start from SampleTree, so a change there affects each
 * test's expectations.
 */
#include "bundletool/BundleBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Material.h"
#include "engine/assets/PrefabNode.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/TestImages.h"

namespace NimboTools {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The sources and the output lie side by side in one temporary folder, so neither is ever inside
// the other.
class BundleBuilderTest : public NimboTest::EngineTest {
protected:
    // Replaces a file already there, which lets a test swap one file of the sample tree for a
    // faulty one.
    void Source(const std::string& relative, const std::string& text) {
        NimboTest::WriteFile(m_Sources + "/" + relative, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // A small tree: two bundles, one of them in a subfolder, one needing the other.
    void SampleTree() {
        Source("desk/bundle.json", R"({"dependencies": ["common.assetbundle"]})");
        // The trailing comment is deliberate: the sources may hold comments, and the build must
        // accept them.
        Source("desk/DeskTopView.prefab.json", R"({"children": [{"name": "Title"}]}  // a comment)");
        Source("desk/Glow.mat.json", R"({"shader": "Nimbo/Unlit"})");
        // Four bytes are no playable sound; the sample tree builds all the same, since such files
        // are packed as they are.
        Source("desk/Beep.wav", "RIFF");
        // Must be passed over: it appears in no asset list below, though a file of unknown kind
        // fails the build.
        Source("desk/.gitkeep", "");
        Source("scenes/common/bundle.json", "{}");
        // Only the start of a PNG signature, enough for a bundle in which no sprite refers to the
        // picture.
        Source("scenes/common/Icon.png", std::string("\x89PNG", 4));
    }
    Engine::ErrorOr<Names> Build() { return BundleBuilder::Build(m_Sources, m_Output); }

    // Must stay declared before the two paths, whose initialisers call it.
    NimboTest::TempFolder m_Folder;
    std::string m_Sources = m_Folder.File("sources");
    std::string m_Output = m_Folder.File("out/AssetBundle");
};

TEST_F(BundleBuilderTest, BuildsEachBundleAndTheManifest) {
    SampleTree();
    // A leftover of an earlier build, which the new one has to clear away.
    NimboTest::WriteFile(m_Output + "/stale.assetbundle", {1});
    auto built = Build();
    ASSERT_TRUE(built.ok()) << built.error();
    // The result lists paths relative to the output, subfolder included, with the manifest's
    // bundle last.
    EXPECT_EQ(built.value(), (Names{"desk.assetbundle", "scenes/common.assetbundle", "AssetBundle"}));
    EXPECT_FALSE(fs::exists(m_Output + "/stale.assetbundle"));

    auto desk = Engine::AssetBundle::LoadFromFile(m_Output + "/desk.assetbundle");
    ASSERT_TRUE(desk);
    // Assets go by file name without any of its extensions, in alphabetical order; bundle.json is
    // not among them.
    EXPECT_EQ(desk->GetAllAssetNames(), (Names{"Beep", "DeskTopView", "Glow"}));
    auto view = desk->LoadAsset<Engine::Prefab>("DeskTopView");
    ASSERT_TRUE(view);
    // The child read from the commented source shows that the template was parsed, not merely
    // stored.
    EXPECT_EQ(view->root().children.at(0).name, "Title");
    EXPECT_TRUE(desk->LoadAsset<Engine::Material>("Glow"));

    auto common = Engine::AssetBundle::LoadFromFile(m_Output + "/scenes/common.assetbundle");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->GetAllAssetNames(), Names{"Icon"});

    auto manifestBundle = Engine::AssetBundle::LoadFromFile(m_Output + "/AssetBundle");
    ASSERT_TRUE(manifestBundle);
    auto manifest = manifestBundle->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    // The manifest uses bare bundle names: "scenes/common.assetbundle" is listed without its
    // folder, which is also how bundle.json refers to it.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (Names{"common.assetbundle", "desk.assetbundle"}));
    EXPECT_EQ(manifest->GetAllDependencies("desk.assetbundle"), Names{"common.assetbundle"});
}

// Reads the bundle file itself, without the asset loader, because four bytes would not decode as a
// picture.
TEST_F(BundleBuilderTest, RawFilesKeepTheirBytesUnderTheirKind) {
    SampleTree();
    ASSERT_TRUE(Build().ok());
    std::ifstream file(m_Output + "/scenes/common.assetbundle", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto index = Engine::AssetBundleFormat::ReadIndex(bytes);
    ASSERT_TRUE(index.ok());
    EXPECT_EQ(index.value().at(0).type, "Texture2D");
    // Offsets count from the start of the file. The bundle has a single asset, so its bytes run to
    // the end and must be exactly the four that went in.
    EXPECT_EQ(std::string(bytes.begin() + index.value()[0].offset, bytes.end()), std::string("\x89PNG", 4));
}

// Each case writes one file over or into the sample tree. They cover broken syntax, unknown keys
// and file kinds, and bundles that clash, are missing or depend on each other in a circle.
TEST_F(BundleBuilderTest, AFaultySourceFailsTheBuildNamingItsFile) {
    struct Case {
        const char* file;
        const char* text;
        // A part of the expected message, so the wording around it is free to change.
        const char* fault;
    };
    // The circle arises because "desk" already depends on "common" in the sample tree. The name
    // clash follows from bare names: "desk" and "other/desk" would both be desk.assetbundle.
    const Case cases[] = {
        {"desk/Glow.mat.json", "{\"shader\": ", "desk/Glow.mat.json: is not valid JSON"},
        {"desk/Card.prefab.json", R"({"colour": 1})", "desk/Card.prefab.json: unknown key \"colour\""},
        {"scenes/common/Hall.scene.json", R"({"roots": [{}]})",
         "Hall.scene.json: root 0 of scene \"Hall\" has no \"name\""},
        {"desk/notes.txt", "hello", "desk/notes.txt: is of no known asset kind"},
        {"desk/Figure.gltf", "{\"asset\": ", "desk/Figure.gltf: is no readable glTF model"},
        {"desk/bundle.json", R"({"dependencies": ["nowhere.assetbundle"]})",
         "depends on nowhere.assetbundle, which is not built"},
        {"desk/bundle.json", R"({"needs": []})", "desk/bundle.json: has the unknown key \"needs\""},
        {"scenes/common/bundle.json", R"({"dependencies": ["desk.assetbundle"]})", "depends on itself through"},
        {"other/desk/bundle.json", "{}", "another bundle is also named desk.assetbundle"},
        {"bundle.json", "{}", "a bundle needs a folder of its own"},
    };
    for (const Case& c : cases) {
        // Removes the previous case's faulty file, which would otherwise fail this case too.
        fs::remove_all(m_Sources);
        SampleTree();
        // Building the good tree first puts a manifest in the output, so the last check proves
        // that the failed build took it away.
        ASSERT_TRUE(Build().ok());
        Source(c.file, c.text);
        auto built = Build();
        ASSERT_FALSE(built.ok()) << c.file;
        EXPECT_NE(built.error().find(c.fault), std::string::npos) << built.error();
        EXPECT_FALSE(fs::exists(m_Output + "/AssetBundle")) << c.file;
    }
}

// "desk" depends on "common": its templates reach both bundles' textures,
// common's only its own.
TEST_F(BundleBuilderTest, SpritesMustNameATextureTheirBundleReaches) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // null: built
    };
    // "Icon" belongs to "common" and "Badge" to "desk", so the same "Badge" sprite builds in a
    // template of "desk" and fails in one of "common". The rect [0, 0, 5, 4] is 5 wide on a
    // texture 4 wide, one pixel too far. Faults in children are reported under the child's name,
    // not the template's.
    const Case cases[] = {
        {"desk/Card.prefab.json", R"({"components": [{"type": "Image", "sprite": "Icon"}]})", nullptr},
        {"desk/Card.prefab.json", R"({"components": [{"type": "Image", "sprite": "Badge"}]})", nullptr},
        {"desk/Card.prefab.json",
         R"({"children": [{"name": "Dot", "components": [{"type": "Image", "sprite": "Missing"}]}]})",
         "desk/Card.prefab.json: the sprite of \"Dot\": its texture \"Missing\" is in no bundle it can reach"},
        {"scenes/common/Tile.prefab.json", R"({"components": [{"type": "Image", "sprite": "Badge"}]})",
         "common/Tile.prefab.json: the sprite of \"Tile\": its texture \"Badge\" is in no bundle"},
        {"desk/Card.prefab.json",
         R"({"components": [{"type": "Image", "sprite": {"texture": "Icon", "rect": [0, 0, 5, 4]}}]})",
         "desk/Card.prefab.json: the sprite of \"Card\": its rect lies outside the texture \"Icon\" (4 x 4)"},
        {"scenes/common/Hall.scene.json",
         R"({"roots": [{"name": "Floor", "components": [{"type": "Image", "sprite": "Badge"}]}]})",
         "Hall.scene.json: the sprite of \"Floor\": its texture \"Badge\""},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_Sources);
        SampleTree();
        NimboTest::WriteFile(m_Sources + "/scenes/common/Icon.png", NimboTest::EncodePng(4, 4, 4));
        NimboTest::WriteFile(m_Sources + "/desk/Badge.png", NimboTest::EncodePng(2, 2, 3));
        Source(c.file, c.text);
        auto built = Build();
        // The cases that build come first, so a manifest is in the output when the first failing
        // case runs.
        if (!c.fault) {
            EXPECT_TRUE(built.ok()) << c.text << ": " << built.error();
            continue;
        }
        ASSERT_FALSE(built.ok()) << c.text;
        EXPECT_NE(built.error().find(c.fault), std::string::npos) << built.error();
        EXPECT_FALSE(fs::exists(m_Output + "/AssetBundle")) << c.file;
    }
}

}  // namespace
}  // namespace NimboTools
