/*
 * Checks which image files on disk are turned into textures and which are refused, and what is
 * logged for a refusal. The fixture points the app's persistent data path at a temporary folder,
 * writes files inside and beside it, and passes their paths to the static Get, which says whether
 * a path may be read, and to Load, which hands the decoded texture to a callback. The data path
 * and the list of readable folders are process-wide, so both are put back after each test.
 */
#include "framework/textures/LocalDiskTextureLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;

// The app's data folder and, beside it, a folder the shell does not own.
class LocalDiskTextureLoaderTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        // The old path must be read before it is replaced, since TearDown restores it from here.
        m_SavedDataPath = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(Data().string());
        fs::create_directories(Data());
    }
    void TearDown() override {
        // AddReadableFolder is static, so a folder added by one test would stay readable in the
        // next without this reset.
        LocalDiskTextureLoader::ResetReadableFolders();
        Engine::Application::SetPersistentDataPath(m_SavedDataPath);
        NimboTest::EngineTest::TearDown();
    }
    fs::path Data() const { return m_Folder.path() / "data"; }
    fs::path Outside() const { return m_Folder.path() / "outside"; }

    // The callback writes to locals by reference, so it has to run before Load returns. The check
    // is non-fatal: a load that never answered would be reported and then come back as null.
    std::shared_ptr<Engine::Texture2D> LoadNow(const fs::path& path) {
        std::shared_ptr<Engine::Texture2D> delivered;
        bool answered = false;
        m_Loader.Load(path.string(), [&](std::shared_ptr<Engine::Texture2D> texture) {
            delivered = std::move(texture);
            answered = true;
        });
        EXPECT_TRUE(answered) << "answered before Load returns";
        return delivered;
    }

    NimboTest::TempFolder m_Folder;
    NimboTest::LogCapture m_Log;
    std::string m_SavedDataPath;
    LocalDiskTextureLoader m_Loader;
};

TEST_F(LocalDiskTextureLoaderTest, ImageFilesInTheDataFolderAreDecoded) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The last two cases vary the name: an extension in capitals is accepted, and PNG bytes under
    // a .bmp name still decode, so the content decides the format and not the extension.
    const Case cases[] = {{"icon.png", NimboTest::EncodePng(6, 4, 4)},
                          {"photo.jpg", NimboTest::EncodeJpeg(6, 4)},
                          {"shot.BMP", NimboTest::EncodeBmp(6, 4)},
                          {"bmp-named-png.bmp", NimboTest::EncodePng(6, 4, 3)}};
    for (const Case& c : cases) {
        const fs::path path = Data() / "pictures" / c.name;
        NimboTest::WriteFile(path, c.bytes);
        EXPECT_TRUE(LocalDiskTextureLoader::Get(path.string())) << c.name;
        auto texture = LoadNow(path);
        ASSERT_TRUE(texture) << c.name;
        EXPECT_EQ(texture->width(), 6) << c.name;
        EXPECT_EQ(texture->height(), 4) << c.name;
    }
}

TEST_F(LocalDiskTextureLoaderTest, FilesOutsideTheReadableFoldersAreRefused) {
    const auto png = NimboTest::EncodePng(2, 2, 4);
    NimboTest::WriteFile(Outside() / "secret.png", png);
    fs::create_directories(Data() / "links");
    fs::create_symlink(Outside() / "secret.png", Data() / "links" / "secret.png");
    // Three routes lead to the same outside file. The second and third start with the data
    // folder's own path, so comparing the path text with that folder would let them through; the
    // ".." and the link have to be resolved first.
    const fs::path paths[] = {Outside() / "secret.png", Data() / ".." / "outside" / "secret.png",
                              Data() / "links" / "secret.png"};
    for (const fs::path& path : paths) {
        EXPECT_FALSE(LocalDiskTextureLoader::Get(path.string())) << path;
        EXPECT_FALSE(LoadNow(path)) << path;
    }
    // Each of the three paths is refused twice, once by the direct Get and once by Load, which
    // asks Get itself: 3 x 2 = 6 lines.
    EXPECT_EQ(m_Log.Count("## Uni Error ## Cls:LocalDiskTextureLoader Func:Get Info:Not in a readable folder:"), 6u);

    // The file that was just refused loads once its folder is registered, which shows that the
    // folder was the reason for the refusal.
    LocalDiskTextureLoader::AddReadableFolder(Outside());
    EXPECT_TRUE(LoadNow(Outside() / "secret.png"));
}

TEST_F(LocalDiskTextureLoaderTest, AnUndecodableFileIsLoggedWithTheDecodersReason) {
    auto bmp = NimboTest::EncodeBmp(8, 8);
    // Half of the file keeps the start of the BMP but loses part of its pixel rows, so the decoder
    // fails on the rows and gives that as its reason.
    bmp.resize(bmp.size() / 2);
    NimboTest::WriteFile(Data() / "half.bmp", bmp);
    EXPECT_FALSE(LoadNow(Data() / "half.bmp"));
    EXPECT_TRUE(m_Log.Contains("## Uni Error ## Cls:LocalDiskTextureLoader Func:Load Info:Cannot decode " +
                               (Data() / "half.bmp").string() + ": corrupt BMP: the pixel rows are cut short"));
}

TEST_F(LocalDiskTextureLoaderTest, MissingOrUndecodableFilesGiveNothing) {
    // Seven bytes are fewer than the eight of a full PNG signature, so there is nothing here to
    // decode.
    NimboTest::WriteFile(Data() / "broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_FALSE(LoadNow(Data() / "broken.png"));
    EXPECT_TRUE(m_Log.Contains("## Uni Error ## Cls:LocalDiskTextureLoader Func:Load Info:Cannot decode"));
    EXPECT_FALSE(LocalDiskTextureLoader::Get((Data() / "absent.png").string()));
    EXPECT_FALSE(LocalDiskTextureLoader::Get(""));
    EXPECT_FALSE(LoadNow(Data() / "absent.png"));
    // The data folder itself exists and is readable, but it is a directory, so it yields no
    // texture either.
    EXPECT_FALSE(LoadNow(Data()));
}

}  // namespace
}  // namespace VadevFramework
