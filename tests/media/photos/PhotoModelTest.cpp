/*
 * Checks that the photo viewer's settings are kept per picture. A request takes the path set
 * before it, tests that the file exists, loads the saved layout and screen shape or their
 * defaults, and answers through a callback. Settings live in one save file per picture, named by
 * the MD5 of its path, below a data folder that the fixture moves to a temporary place. The tests
 * look both at the model and at the files behind it.
 */
#include "media/photos/PhotoModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "framework/util/MD5.h"
#include "platform/save/SaveSystem.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboTest {
namespace {

namespace fs = std::filesystem;
using Nimbo::Movie3DType;
using Nimbo::MovieScreenType;
using Nimbo::PhotoModel;

class PhotoModelTest : public EngineTest {
protected:
    // The old data folder is remembered before it is replaced, as it is process-wide and later
    // tests depend on it.
    void SetUp() override {
        EngineTest::SetUp();
        m_SavedData = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(m_Data.path().string());
        // Both pictures have the same contents, so settings that differ between them can only be
        // told apart by path.
        for (const char* name : {"DCIM/a.jpg", "DCIM/b.jpg"}) m_Storage.Write(name, "jpeg");
    }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath(m_SavedData);
        EngineTest::TearDown();
    }

    // RequestSetting for the picture at `path`; its answer must come before it returns.
    static std::optional<bool> Request(PhotoModel& model, const std::string& path) {
        // Stays without a value if the callback does not run, which then matches neither true nor
        // false. The callback writes to this local by reference, so it must not be called after
        // the return.
        std::optional<bool> answer;
        model.SetPath(path);
        model.RequestSetting([&](bool ok) { answer = ok; });
        return answer;
    }

    // The MD5 is taken from the path text, not from the picture's contents, and the result is
    // relative to the data folder.
    static std::string SaveFileOf(const std::string& path) {
        return std::string(PhotoModel::kSaveFolder) + VadevFramework::MD5::Get(path) + ".es3";
    }

    TempFolder m_Data;
    TempFolder m_Storage;
    // Built with the fixture, before SetUp changes the data folder, so the model has to look the
    // folder up when it is used.
    PhotoModel m_Model;
    std::string m_SavedData;
};

TEST_F(PhotoModelTest, AFirstVisitIs2DOnTheFlatScreenAndSavesOnlyTheMD5) {
    const std::string photo = m_Storage.File("DCIM/a.jpg");
    EXPECT_EQ(Request(m_Model, photo), true);
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
    EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
    EXPECT_TRUE(m_Model.Switch3D());
    const std::string file = SaveFileOf(photo);
    EXPECT_EQ(m_Model.SavePath(), file);
    auto& save = Platform::SaveSystem::Instance();
    EXPECT_EQ(save.Load<std::string>("MD5Code", "", file), VadevFramework::MD5::Get(photo));
    // The MD5 is saved as it is computed, so the file always matches it; the viewer saves the settings as it shows them.
    for (const char* key : {"E3DType", "EScreenType", "Switch3D"}) EXPECT_FALSE(save.KeyExists(key, file)) << key;
}

TEST_F(PhotoModelTest, ChosenLayoutAndShapeComeBackPerPhotoAndInANewProcess) {
    const std::string a = m_Storage.File("DCIM/a.jpg");
    const std::string b = m_Storage.File("DCIM/b.jpg");
    ASSERT_EQ(Request(m_Model, a), true);
    // The Change methods save at once, unlike the Set method used further down, so nothing else is
    // needed before the switch to the other photo.
    m_Model.ChangeE3DType(Movie3DType::LR3D);
    m_Model.ChangeScreenType(MovieScreenType::Type360);
    ASSERT_EQ(Request(m_Model, b), true);  // the other photo keeps its own defaults
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
    EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
    // The current photo is b at this point; if this were saved, the last request for b would give
    // TB3D instead of Normal2D.
    m_Model.SetE3DType(Movie3DType::TB3D);  // the property alone saves nothing

    PhotoModel restarted;  // a new process over the same data folder
    // The first model has to drop b's values for a's, while the second starts without any and gets
    // them through the save file.
    for (PhotoModel* model : {&m_Model, &restarted}) {
        EXPECT_EQ(Request(*model, a), true);
        EXPECT_EQ(model->E3DType(), Movie3DType::LR3D);
        EXPECT_EQ(model->EScreenType(), MovieScreenType::Type360);
    }
    // Going back from a to b must replace LR3D by b's own value, not keep what was loaded last.
    ASSERT_EQ(Request(m_Model, b), true);
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
}

TEST_F(PhotoModelTest, OnePictureReachedThroughTwoPathsHasTwoSaveFiles) {
    // The link gives the same file a second path, and so a second MD5 and a second set of
    // settings.
    fs::create_directory_symlink(m_Storage.path() / "DCIM", m_Storage.path() / "Link");
    const std::string direct = m_Storage.File("DCIM/a.jpg");
    const std::string linked = m_Storage.File("Link/a.jpg");
    ASSERT_EQ(Request(m_Model, direct), true);
    m_Model.ChangeScreenType(MovieScreenType::Type180);
    ASSERT_EQ(Request(m_Model, linked), true);
    // The default comes back although Type180 was just saved for the very same picture under its
    // direct path.
    EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
    EXPECT_NE(SaveFileOf(linked), SaveFileOf(direct));
    EXPECT_TRUE(fs::is_regular_file(m_Data.path() / SaveFileOf(linked)));
}

TEST_F(PhotoModelTest, AMissingFileAnswersFalseWithTheErrorAndSavesNothing) {
    // A file that is not there, a folder and an empty path must all be refused, so a path that
    // exists is not enough: it has to be a file.
    for (const std::string& path : {m_Storage.File("DCIM/gone.jpg"), m_Storage.File("DCIM"), std::string()}) {
        LogCapture log;
        EXPECT_EQ(Request(m_Model, path), false) << path;
        EXPECT_TRUE(log.Contains("文件路径不存在或已被删除！"));
        // Not even the save folder may appear; it is checked after each path, so the first one to
        // create it is named.
        EXPECT_FALSE(fs::exists(m_Data.path() / PhotoModel::kSaveFolder)) << path;
    }
}

TEST_F(PhotoModelTest, ASavedNumberThatNamesNoValueTakesTheDefault) {
    const std::string photo = m_Storage.File("DCIM/a.jpg");
    // The first request creates the save file, which the two lines below then change behind the
    // model's back.
    ASSERT_EQ(Request(m_Model, photo), true);
    Platform::SaveSystem::Instance().Save("E3DType", 7, SaveFileOf(photo));
    Platform::SaveSystem::Instance().Save("EScreenType", -1, SaveFileOf(photo));
    // Opened after the numbers are written, so the message it catches comes from loading them.
    LogCapture log;
    ASSERT_EQ(Request(m_Model, photo), true);
    // The request still answers true: a number outside the known values costs only that setting,
    // not the whole photo.
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
    EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
    EXPECT_TRUE(log.Contains("PhotoModel: the saved E3DType 7"));
}

}  // namespace
}  // namespace NimboTest
