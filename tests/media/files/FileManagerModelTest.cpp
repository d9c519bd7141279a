/*
 * Checks the starting state of the file manager's model and how its root path follows from the
 * data folder and the platform. Both inputs are process-wide, so each model is built under a guard
 * object that sets them and puts the old ones back when its scope ends.
 */
#include "media/files/FileManagerModel.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace NimboTest {
namespace {

using Engine::Application;
using Engine::RuntimePlatform;

// The data folder and platform of one test, the previous ones back afterwards.
class FileManagerModelPlace {
public:
    // The initialisers run before the body, so the old values are read before they are
    // overwritten.
    FileManagerModelPlace(const std::string& data, RuntimePlatform platform)
        : m_Data(Application::persistentDataPath()), m_Platform(Application::platform()) {
        Application::SetPersistentDataPath(data);
        Application::SetPlatform(platform);
    }
    ~FileManagerModelPlace() {
        Application::SetPersistentDataPath(m_Data);
        Application::SetPlatform(m_Platform);
    }

private:
    std::string m_Data;
    RuntimePlatform m_Platform;
};

TEST(FileManagerModel, StartsEmptyByNameInTheDataFolder) {
    // Declared before the model, so it is destroyed after it and the model lives wholly under
    // these settings.
    const FileManagerModelPlace place("/storage/emulated/0/Android/data/com.quorvel/files", RuntimePlatform::Android);
    Nimbo::FileManagerModel model;
    EXPECT_TRUE(model.FileDic().empty());
    EXPECT_TRUE(model.FileDataList().empty());
    EXPECT_TRUE(model.FileDataListByDate().empty());
    EXPECT_EQ(model.SortType(), VadevFramework::SortType::NameOrder);
    EXPECT_EQ(model.CurrentPath(), "/storage/emulated/0/Android/data/com.quorvel/files");
}

TEST(FileManagerModel, RootPathIsTheDataFolderCutBeforeAndroidOnThePhone) {
    const struct {
        const char* data;
        RuntimePlatform platform;
        const char* root;
    } cases[] = {
        {"/storage/emulated/0/Android/data/com.quorvel/files", RuntimePlatform::Android, "/storage/emulated/0"},
        // A data folder without "/Android" (the host's) is the root itself.
        {"/tmp/nimbo-data", RuntimePlatform::Android, "/tmp/nimbo-data"},
        {"/home/me/Android/data", RuntimePlatform::LinuxPlayer, "/home/me/Android/data"},
    };
    // The first row is cut to "/storage/emulated/0"; the last one contains "/Android" too but
    // keeps its full path, because its platform is not the phone's.
    for (const auto& c : cases) {
        const FileManagerModelPlace place(c.data, c.platform);
        Nimbo::FileManagerModel model;
        EXPECT_EQ(model.RootPath(), c.root) << c.data;
    }
}

}  // namespace
}  // namespace NimboTest
