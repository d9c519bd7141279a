/*
 * Drives asset bundles through their whole life: opening from a path, a file URL or memory,
 * decoding assets by type, and unloading. The fixture writes one bundle of six assets to a
 * temporary folder before each test, and the tests open that file or damaged variants of it.
 * Failures are expected as an empty result plus a log line, so many tests capture the log and
 * compare its text. Asynchronous requests move on when RunFrames() runs frames, which is why those
 * tests check a request before and after a frame. The set of loaded bundles and the read budget
 * per frame are static state shared between tests.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Material.h"
#include "engine/assets/PrefabNode.h"
#include "engine/base/LocalFiles.h"
#include "engine/core/Resources.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SpecialFiles.h"
#include "support/TestImages.h"

namespace Engine {
namespace {

using NimboTest::JsonAsset;

// An asset type of the test's own: the bytes as text.
class Note : public Asset {
public:
    std::string text;
};

// Registers a decoder under the type name "Note", the name written into the bundle. It refuses
// empty bytes, which gives the tests a decoder whose own error text they can look for in the log.
void RegisterNote() {
    AssetTypes::Register("Note", [](const AssetSource& source) -> ErrorOr<std::shared_ptr<Asset>> {
        if (source.bytes.empty()) return Error{"an empty note"};
        auto note = std::make_shared<Note>();
        note->text.assign(source.bytes.begin(), source.bytes.end());
        // The explicit conversion to a pointer to the base type is what ErrorOr is built from; the
        // decoder's declared result is an Asset, not a Note.
        return std::shared_ptr<Asset>(note);
    });
}

class AssetBundleTest : public NimboTest::EngineTest {
protected:
    // Writes the bundle that the tests share. "Glow", "Card" and "Hello" decode; the other three
    // fail in different ways: "Empty" is refused by the Note decoder, "Mystery" has a type with no
    // decoder, and "Broken" has a known type but bytes that are not JSON. The order of the list
    // matters, as a test compares the asset names in file order.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterNote();
        m_Path = m_Folder.File("cards.assetbundle");
        NimboTest::WriteBundle(
            m_Path, {JsonAsset("Glow", "Material", {{"shader", "Nimbo/Unlit"}, {"properties", {{"_Alpha", 0.5}}}}),
                     JsonAsset("Card", "Prefab", {{"children", {{{"name", "Title"}}}}}),
                     {"Hello", "Note", {'h', 'i'}},
                     {"Empty", "Note", {}},
                     {"Mystery", "Hologram", {1, 2, 3}},
                     {"Broken", "Material", {'{', 'x'}}});
    }
    // Puts the static read budget back, since one test lowers it and a later test would otherwise
    // need more frames to open a bundle.
    void TearDown() override {
        AssetBundle::SetAsyncReadBytesPerFrame(m_DefaultReadBytes);
        EngineTest::TearDown();
    }

    static bool IsLoaded(const std::shared_ptr<AssetBundle>& bundle) {
        auto loaded = AssetBundle::GetAllLoadedAssetBundles();
        return std::find(loaded.begin(), loaded.end(), bundle) != loaded.end();
    }

    NimboTest::TempFolder m_Folder;
    std::string m_Path;
    // Read while the fixture is constructed, before a test body can change the budget, so it holds
    // the value to restore.
    std::size_t m_DefaultReadBytes = AssetBundle::AsyncReadBytesPerFrame();
};

TEST_F(AssetBundleTest, OpensAFileAndDecodesItsAssetsByType) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    ASSERT_TRUE(bundle);
    // A bundle opened from a path is named after the file, without its folder.
    EXPECT_EQ(bundle->name(), "cards.assetbundle");
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"Glow", "Card", "Hello", "Empty", "Mystery", "Broken"}));
    EXPECT_TRUE(IsLoaded(bundle));

    auto glow = bundle->LoadAsset<Material>("Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->name(), "Glow");
    EXPECT_EQ(glow->shader(), "Nimbo/Unlit");
    EXPECT_FLOAT_EQ(glow->GetFloat("_Alpha"), 0.5f);
    auto card = bundle->LoadAsset<Prefab>("Card");
    ASSERT_TRUE(card);
    // The prefab's JSON gives its root no name, so the root takes the name of the asset.
    EXPECT_EQ(card->root().name, "Card");
    ASSERT_TRUE(bundle->LoadAsset<Note>("Hello"));
    EXPECT_EQ(bundle->LoadAsset<Note>("Hello")->text, "hi");
}

TEST_F(AssetBundleTest, AnAssetIsDecodedOnce) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    // Compares pointers: the second load has to return the object that the first one decoded, not
    // an equal copy.
    EXPECT_EQ(bundle->LoadAsset("Glow"), bundle->LoadAsset("Glow"));
}

TEST_F(AssetBundleTest, AMissingNameOrAnotherTypeGivesNothingQuietly) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    NimboTest::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("Nowhere"));
    // "Glow" exists and decodes, but as a Material. Asking for a Prefab yields an empty pointer,
    // and neither this nor the unknown name above writes to the log.
    EXPECT_FALSE(bundle->LoadAsset<Prefab>("Glow"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetBundleTest, UndecodableAssetsGiveNothingAndSayWhy) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    NimboTest::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("Mystery"));
    // The line names the asset, the bundle's path and the type, so that a missing registration can
    // be told from bad data, which the next check covers.
    EXPECT_TRUE(log.Contains("\"Mystery\" of \"" + m_Path + "\" has the type \"Hologram\", which no decoder"));
    EXPECT_FALSE(bundle->LoadAsset("Broken"));
    EXPECT_TRUE(log.Contains("\"Broken\" (Material) of \"" + m_Path + "\" cannot be decoded: the data is not JSON"));
    EXPECT_FALSE(bundle->LoadAsset("Empty"));
    EXPECT_TRUE(log.Contains("cannot be decoded: an empty note"));
}

TEST_F(AssetBundleTest, AcceptsAFileUrl) { EXPECT_TRUE(AssetBundle::LoadFromFile("file://" + m_Path)); }

TEST_F(AssetBundleTest, MissingAndCorruptFilesGiveNothingAndALine) {
    // Six bytes that begin as a bundle does but end before the header is complete, so the length
    // check refuses them.
    NimboTest::WriteFile(m_Folder.File("junk.assetbundle"), {'N', 'B', 'N', 'D', 1, 0});
    NimboTest::LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(m_Folder.File("none.assetbundle")));
    EXPECT_TRUE(log.Contains("AssetBundle: cannot open \"" + m_Folder.File("none.assetbundle") + "\": no such file"));
    EXPECT_FALSE(AssetBundle::LoadFromFile(m_Folder.File("junk.assetbundle")));
    EXPECT_TRUE(log.Contains("AssetBundle: cannot open \"" + m_Folder.File("junk.assetbundle") +
                             "\": the file is shorter than a bundle header"));
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Only regular files are read, and only once the sizes their header declares
// fit their length: files of 3 GiB (holes behind a header) are refused from
// their first bytes, at once and asynchronously.
TEST_F(AssetBundleTest, FilesThatCannotBeWhatTheyDeclareAreRefusedBeforeTheyAreRead) {
    constexpr std::uint64_t kHuge = 3ull << 30;
    auto header = NimboTest::ReadFile(m_Path);
    // Keeps the header alone. Its counts stay valid, so once the file is stretched to 3 GiB the
    // length is what contradicts them.
    header.resize(AssetBundleFormat::kHeaderSize);  // 6 assets and their data size
    auto claimsMore = NimboTest::ReadFile(m_Path);
    // Byte 19 is the top byte of a little-endian 64-bit size, so a 1 there is worth 2^56. The rest
    // of the file stays intact, and the declared data area runs far past its end.
    claimsMore[19] = 0x01;  // a data area of over 2^56 bytes
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {"huge.assetbundle", "the file is longer than an index of 6 assets and the data area it declares"},
        {"zeros.assetbundle", "the file is not an asset bundle"},
        {"claims-more.assetbundle", "the data area is truncated"},
        {"folder.assetbundle", "not a regular file"},
        {"fifo.assetbundle", "not a regular file"},
    };
    NimboTest::WriteSparseFile(m_Folder.File("huge.assetbundle"), header, kHuge);
    NimboTest::WriteSparseFile(m_Folder.File("zeros.assetbundle"), {}, kHuge);
    NimboTest::WriteFile(m_Folder.File("claims-more.assetbundle"), claimsMore);
    std::filesystem::create_directories(m_Folder.File("folder.assetbundle"));
    // Opening a FIFO for plain reading blocks until a writer appears, and none does here. The kind
    // of file has to be checked without waiting on it, or the test would hang.
    NimboTest::MakeFifo(m_Folder.File("fifo.assetbundle"));
    for (const Case& c : cases) {
        const std::string path = m_Folder.File(c.file);
        const std::string line = "AssetBundle: cannot open \"" + path + "\": " + c.reason;
        NimboTest::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << c.file;
        EXPECT_TRUE(log.Contains(line)) << c.file;
        // Drops the line logged by the synchronous open, so that the check after the frame can be
        // met by the asynchronous one alone.
        log.Clear();
        auto request = AssetBundle::LoadFromFileAsync(path);
        // One frame must be enough: the refusal comes from the first bytes, while reading 3 GiB in
        // parts would take many frames at a bounded budget.
        RunFrames(1);
        EXPECT_TRUE(request->isDone()) << c.file;
        EXPECT_FALSE(request->assetBundle()) << c.file;
        EXPECT_TRUE(log.Contains(line)) << c.file;
    }
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, UnloadingClosesTheBundleAndOptionallyItsAssets) {
    for (bool all : {false, true}) {
        auto bundle = AssetBundle::LoadFromFile(m_Path);
        // The temporary shared pointer is gone after this line, so whether the weak pointer stays
        // valid depends on what the engine itself still holds.
        std::weak_ptr<Asset> glow = bundle->LoadAsset("Glow");
        bundle->Unload(all);
        EXPECT_FALSE(bundle->isLoaded());
        EXPECT_FALSE(IsLoaded(bundle));
        // After Unload(false) the decoded asset lives on although its bundle is closed; after
        // Unload(true) it is gone. The expected value is therefore the flag itself.
        EXPECT_EQ(glow.expired(), all) << "unloadAllLoadedObjects " << all;
        NimboTest::LogCapture log;
        // The closed bundle object remains usable as a pointer, but a load from it gives nothing
        // and logs the reason, even in the round where the asset is still alive.
        EXPECT_FALSE(bundle->LoadAsset("Glow"));
        EXPECT_TRUE(log.Contains("is unloaded; \"Glow\" cannot be loaded"));
    }
}

TEST_F(AssetBundleTest, UnloadAllAssetBundlesClosesEveryBundle) {
    auto first = AssetBundle::LoadFromFile(m_Path);
    auto second = AssetBundle::LoadFromFile(m_Path);
    AssetBundle::UnloadAllAssetBundles(false);
    EXPECT_FALSE(first->isLoaded());
    EXPECT_FALSE(second->isLoaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, AsynchronousOpenReadsAPartPerFrame) {
    const auto size = std::filesystem::file_size(m_Path);
    // A third of the file, rounded down, plus one byte makes the open take exactly three frames.
    // With 1000 bytes the budget is 334, and the totals after each frame are 334, 668 and 1000.
    AssetBundle::SetAsyncReadBytesPerFrame(size / 3 + 1);
    auto request = AssetBundle::LoadFromFileAsync(m_Path);
    EXPECT_FALSE(request->isDone());
    std::vector<float> progress;
    // The limit of five frames ends the loop if the request never finishes; the assertion after it
    // then reports that instead of the test hanging.
    for (int frame = 0; frame < 5 && !request->isDone(); ++frame) {
        RunFrames(1);
        progress.push_back(request->progress());
    }
    ASSERT_TRUE(request->isDone());
    ASSERT_EQ(progress.size(), 3u);
    // Progress is the share of the file's bytes read so far, and it reaches exactly 1 with the
    // last part.
    EXPECT_NEAR(progress[0], float(size / 3 + 1) / size, 1e-6);
    EXPECT_NEAR(progress[1], float(2 * (size / 3 + 1)) / size, 1e-6);
    EXPECT_EQ(progress[2], 1.0f);
    ASSERT_TRUE(request->assetBundle());
    EXPECT_TRUE(IsLoaded(request->assetBundle()));
    EXPECT_TRUE(request->assetBundle()->LoadAsset<Material>("Glow"));
}

TEST_F(AssetBundleTest, AsynchronousOpenOfAMissingFileEndsWithNothing) {
    auto request = AssetBundle::LoadFromFileAsync(m_Folder.File("none.assetbundle"));
    // Capture starts after the request is made, so the expected line must be logged during the
    // frame and not by the call itself.
    NimboTest::LogCapture log;
    RunFrames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->assetBundle());
    EXPECT_TRUE(log.Contains("cannot open \"" + m_Folder.File("none.assetbundle") + "\": no such file"));
}

TEST_F(AssetBundleTest, AsynchronousAssetLoadEndsTheNextFrameWithTheSameObject) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    auto request = bundle->LoadAssetAsync("Glow");
    EXPECT_FALSE(request->isDone());
    // Until the request is done it hands out no asset, even though the bundle is already open.
    EXPECT_FALSE(request->asset());
    RunFrames(1);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), bundle->LoadAsset("Glow"));
}

TEST_F(AssetBundleTest, OpensTheBytesOfADownloadedFile) {
    ErrorOr<std::optional<std::string>> text = ReadWholeFile(m_Path);
    // Two layers are checked: the ErrorOr for a failed read and the optional inside it for absent
    // contents. Both must hold before the bytes are used below.
    ASSERT_TRUE(text && text.value());
    auto bundle = AssetBundle::LoadFromMemory({text.value()->begin(), text.value()->end()});
    ASSERT_TRUE(bundle);
    // Bytes carry no path, so the bundle has this fixed name, which also stands in place of the
    // path in the error line below.
    EXPECT_EQ(bundle->name(), "memory");
    EXPECT_TRUE(IsLoaded(bundle));
    EXPECT_EQ(bundle->LoadAsset<Note>("Hello")->text, "hi");
    NimboTest::LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromMemory({'N', 'B', 'N', 'D', 1}));
    EXPECT_TRUE(log.Contains("cannot open \"memory\""));
}

TEST_F(AssetBundleTest, ReleasingUnusedAssetsForgetsOnlyWhatNobodyHolds) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    auto held = bundle->LoadAsset<Material>("Glow");
    // No shared pointer to the note outlives this line in the test, in contrast to "Glow", which
    // `held` keeps alive through the release.
    std::weak_ptr<Note> dropped = bundle->LoadAsset<Note>("Hello");
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(dropped.expired());
    // The held material must still be the one the bundle returns. A second object here would mean
    // that holders and later loads no longer share changes.
    EXPECT_EQ(bundle->LoadAsset<Material>("Glow"), held);
    EXPECT_EQ(bundle->LoadAsset<Note>("Hello")->text, "hi");  // decoded again
    EXPECT_EQ(Resources::unloadUnusedAssetsRequests(), 1);
}

}  // namespace
}  // namespace Engine
