/*
 * Covers the model that keeps the settings of each video: layout, progress, audio track and
 * subtitle. A request takes the Index and Path set on the model beforehand together with a list of
 * entries, checks the video, gathers its subtitles, and loads or creates a save file named by the
 * MD5 of the path. Two temporary folders stand for the application's data folder and for the
 * storage with the videos, so real files are written and read. The save system is one shared
 * instance, which the tests also use to look at saved values or to plant them.
 */
#include "media/settings/VideoPlayerModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/util/MD5.h"
#include "platform/save/SaveSystem.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboTest {
namespace {

namespace fs = std::filesystem;
using Nimbo::FileDataRef;
using Nimbo::Movie3DType;
using Nimbo::MovieScreenType;
using Nimbo::VideoPlayerModel;
using VadevFramework::FileData;
using VadevFramework::FileType;

FileDataRef Entry(const std::string& path, FileType type) { return std::make_shared<FileData>(path, type, nullptr); }

class VideoPlayerModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The data path is global. The old one is remembered here and put back in TearDown, so
        // save files land in the temporary folder and later tests find the path they had.
        m_SavedData = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(m_Data.path().string());
        for (const char* name : {"Movies/Movie.mp4", "Movies/Other.mp4"}) m_Storage.Write(name, "video");
    }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath(m_SavedData);
        EngineTest::TearDown();
    }

    std::string Video(const std::string& name = "Movie.mp4") const { return m_Storage.File("Movies/" + name); }

    // The video list of the folder's two videos, with the model's Index and Path on `index`.
    std::vector<FileDataRef> ListAt(int index, std::vector<FileDataRef> extra = {}) {
        std::vector<FileDataRef> list{Entry(Video("Movie.mp4"), FileType::Movie),
                                      Entry(Video("Other.mp4"), FileType::Movie)};
        list.insert(list.end(), extra.begin(), extra.end());
        m_Model.SetIndex(index);
        // An index outside the list or on a null entry still becomes the model's Index, but Path
        // keeps its earlier value. The failure cases rely on this and then set Path themselves.
        if (index >= 0 && index < static_cast<int>(list.size()) && list[index]) m_Model.SetPath(list[index]->fullPath);
        return list;
    }

    // RequestSetting's answer, which must come before it returns.
    std::optional<bool> Request(const std::vector<FileDataRef>& list) {
        // An empty optional means that the callback has not run, and it equals neither true nor
        // false. The lambda refers to this local variable, so it must not be called after Request
        // has returned.
        std::optional<bool> answer;
        m_Model.RequestSetting([&](bool ok) { answer = ok; }, list);
        return answer;
    }

    // The result is relative to the data folder. The hash is taken over the path text, so the same
    // text always leads to the same file.
    static std::string SaveFileOf(const std::string& videoPath) {
        return std::string(VideoPlayerModel::kSaveFolder) + VadevFramework::MD5::Get(videoPath) + ".es3";
    }

    TempFolder m_Data;
    TempFolder m_Storage;
    VideoPlayerModel m_Model;
    std::string m_SavedData;
};

TEST_F(VideoPlayerModelTest, AFirstVisitTakesTheDefaultsAndTheFirstSubtitleAndMakesTheSaveFile) {
    m_Storage.Write("Movies/Movie.srt", "1");
    EXPECT_EQ(Request(ListAt(0)), true);
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
    EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
    EXPECT_EQ(m_Model.Progress(), 0.0f);
    EXPECT_EQ(m_Model.AudioTrackIndex(), 0);
    EXPECT_EQ(m_Model.SubTitleArr(), std::vector<std::string>{Video("Movie.srt")});
    EXPECT_EQ(m_Model.SelectedSubTitle(), Video("Movie.srt"));

    const std::string file = SaveFileOf(Video());
    EXPECT_EQ(m_Model.SavePath(), file);
    // An MD5 sum is 16 bytes, written as 32 hexadecimal digits.
    EXPECT_EQ(m_Model.MD5Code().size(), 32u);
    EXPECT_TRUE(fs::is_regular_file(m_Data.path() / file));
    auto& save = Platform::SaveSystem::Instance();
    EXPECT_EQ(save.Load<std::string>("MD5Code", "", file), m_Model.MD5Code());
    EXPECT_EQ(save.Load<std::string>("SelectedSubTitle", "", file), Video("Movie.srt"));
    EXPECT_FALSE(save.KeyExists("E3DType", file));  // only a change saves the layout
}

TEST_F(VideoPlayerModelTest, AChangedLayoutComesBackOnTheNextVisitAndInANewProcess) {
    ASSERT_EQ(Request(ListAt(0)), true);
    m_Model.ChangeE3DType(Movie3DType::LR3D);
    m_Model.ChangeScreenType(MovieScreenType::Type360);
    // Progress and the audio track come back below without a Change call, unlike the layout, whose
    // plain setter saves nothing.
    m_Model.SetProgress(1.0f);
    m_Model.SetAudioTrackIndex(1);
    ASSERT_EQ(Request(ListAt(1)), true);  // the other video starts from the defaults
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
    EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
    // This goes to the second video, the current one now. The last check of the test finds its
    // layout at the default again.
    m_Model.SetE3DType(Movie3DType::TB3D);  // the property alone saves nothing

    VideoPlayerModel restarted;  // a new process over the same data folder
    // The first model has moved on to another video and the second has never made a request, so
    // both can take the values from the save file alone.
    for (VideoPlayerModel* model : {&m_Model, &restarted}) {
        std::optional<bool> answer;
        model->SetIndex(0);
        model->SetPath(Video());
        // ListAt sets the index and path of m_Model only, so the loop sets them on the model under
        // test itself.
        model->RequestSetting([&](bool ok) { answer = ok; }, ListAt(0));
        EXPECT_EQ(answer, true);
        EXPECT_EQ(model->E3DType(), Movie3DType::LR3D);
        EXPECT_EQ(model->EScreenType(), MovieScreenType::Type360);
        EXPECT_EQ(model->Progress(), 1.0f);  // loaded as saved; the screen restarts a finished video
        EXPECT_EQ(model->AudioTrackIndex(), 1);
    }
    ASSERT_EQ(Request(ListAt(1)), true);
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
}

TEST_F(VideoPlayerModelTest, OneVideoReachedThroughTwoPathsHasTwoSaveFiles) {
    // The link leads to the same file by another path. The path text is hashed without following
    // links, so the two names have separate settings, and the layout chosen through one does not
    // show through the other.
    fs::create_directory_symlink(m_Storage.path() / "Movies", m_Storage.path() / "Link");
    const std::string linked = m_Storage.File("Link/Movie.mp4");
    ASSERT_EQ(Request(ListAt(0)), true);
    m_Model.ChangeE3DType(Movie3DType::TB3D);
    m_Model.SetIndex(0);
    m_Model.SetPath(linked);
    ASSERT_EQ(Request({Entry(linked, FileType::Movie)}), true);
    EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
    EXPECT_NE(SaveFileOf(linked), SaveFileOf(Video()));
    EXPECT_TRUE(fs::is_regular_file(m_Data.path() / SaveFileOf(linked)));
    EXPECT_TRUE(fs::is_regular_file(m_Data.path() / SaveFileOf(Video())));
}

TEST_F(VideoPlayerModelTest, SubtitlesBelongByTheExactNameWithoutTheLastExtension) {
    // Without the last extension, Movie.chs.ass gives Movie.chs and Movie.mp4.srt gives Movie.mp4,
    // so neither belongs to Movie. The names that differ only in case need a file system that
    // keeps them apart.
    for (const char* name : {"Movie.srt", "Movie.ass", "Movie.chs.ass", "movie.srt", "Movie.SRT", "Movie.txt",
                             "Movie.mp4.srt", "Other.ssa"})
        m_Storage.Write(std::string("Movies/") + name, "1");
    // A subtitle in a folder below the video's is not found by the folder search, though its name
    // fits.
    fs::create_directory(m_Storage.path() / "Movies/Sub");
    m_Storage.Write("Movies/Sub/Movie.ass", "1");

    // None in the list: the folder's own, in the folder's order, neither format first.
    ASSERT_EQ(Request(ListAt(0)), true);
    std::vector<std::string> found = m_Model.SubTitleArr();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(m_Model.SelectedSubTitle(), found.front());
    // The order in which a folder lists its files is not fixed, so the list is sorted for
    // comparing, after the check that the first one found was selected.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{Video("Movie.ass"), Video("Movie.srt")}));

    // The list's subtitle entries come first, and then only they count.
    const std::string elsewhere = m_Storage.File("Movies/Sub/Movie.ass");
    // Of these entries one counts: the first two have the wrong name, and the last has the right
    // name but the type File. The third fits although it lies in another folder, and since the
    // list gave a match, the folder's own files are not added.
    const std::vector<FileDataRef> list =
        ListAt(0, {Entry(Video("movie.srt"), FileType::SubTitle), Entry(Video("Movie.chs.ass"), FileType::SubTitle),
                   Entry(elsewhere, FileType::SubTitle), Entry(Video("Movie.srt"), FileType::File)});
    m_Model.RequestSubTitleArray(list);
    EXPECT_EQ(m_Model.SubTitleArr(), std::vector<std::string>{elsewhere});
}

TEST_F(VideoPlayerModelTest, AVanishedSubtitleFallsBackToTheFirstFoundOrToNone) {
    m_Storage.Write("Movies/Movie.srt", "1");
    m_Storage.Write("Movies/Movie.ass", "1");
    ASSERT_EQ(Request(ListAt(0)), true);
    // The last one is chosen because the first is also the fallback; keeping the first would prove
    // nothing.
    const std::string chosen = m_Model.SubTitleArr().back();
    m_Model.SetSelectedSubTitle(chosen);
    ASSERT_EQ(Request(ListAt(0)), true);
    EXPECT_EQ(m_Model.SelectedSubTitle(), chosen);  // kept while it is there

    fs::remove(chosen);
    ASSERT_EQ(Request(ListAt(0)), true);
    ASSERT_EQ(m_Model.SubTitleArr().size(), 1u);
    EXPECT_EQ(m_Model.SelectedSubTitle(), m_Model.SubTitleArr().front());

    fs::remove(m_Model.SubTitleArr().front());
    ASSERT_EQ(Request(ListAt(0)), true);
    EXPECT_EQ(m_Model.SelectedSubTitle(), "");
    // The default "?" tells a saved empty string from a missing key.
    EXPECT_EQ(Platform::SaveSystem::Instance().Load<std::string>("SelectedSubTitle", "?", SaveFileOf(Video())), "");
}

TEST_F(VideoPlayerModelTest, AGoneVideoOrAnIndexOutsideTheListFailsThroughTheCallback) {
    ASSERT_EQ(Request(ListAt(0)), true);
    // A layout other than the default makes a reset by a failed request visible.
    m_Model.ChangeE3DType(Movie3DType::LR3D);
    struct Case {
        const char* what;
        int index;
        bool videoGone;
        std::string line;
    };
    // "gone" has a valid index but a Path without a file. The others have an existing file and a
    // bad index: -1 and 2 lie outside the list of two, while for "null" a third entry is added, so
    // 2 is inside the list but holds no entry.
    const std::vector<Case> cases = {
        {"gone", 1, true, "文件路径不存在或已被删除！"},
        {"below", -1, false, "## Uni Error ## Cls:VideoPlayerModel Func:RequestSetting Index:-1 Info:no video"},
        {"past", 2, false, "## Uni Error ## Cls:VideoPlayerModel Func:RequestSetting Index:2 Info:no video"},
        {"null", 2, false, "## Uni Error ## Cls:VideoPlayerModel Func:RequestSetting Index:2 Info:no video"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileDataRef> list = ListAt(
            c.index, std::string(c.what) == "null" ? std::vector<FileDataRef>{nullptr} : std::vector<FileDataRef>{});
        m_Model.SetPath(c.videoGone ? Video("Gone.mp4") : Video());
        // Capturing starts after the list and path are set, so the lines come from the request
        // itself.
        LogCapture log;
        EXPECT_EQ(Request(list), false);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(m_Model.E3DType(), Movie3DType::LR3D);  // nothing else changes

        m_Model.RequestSubTitleArray(list);  // the subtitle list's own call fails the same way, with no files
        EXPECT_TRUE(m_Model.SubTitleArr().empty());
    }
}

TEST_F(VideoPlayerModelTest, SavedValuesOfAnotherTypeOrOfNoMemberReadAsTheDefaultsWithALogLine) {
    const std::string file = SaveFileOf(Video());
    struct Case {
        const char* key;
        nlohmann::json saved;
    };
    // The numbers have the right type but name no member of their enum. The string and the null
    // are of the wrong type.
    const std::vector<Case> cases = {
        {"E3DType", 0},     {"E3DType", 9},       {"EScreenType", -1},
        {"EScreenType", 3}, {"Progress", "half"}, {"AudioTrack", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.saved.dump());
        // The value is planted as raw JSON before the request, since the model's own setters could
        // not produce it.
        ASSERT_TRUE(Platform::SaveSystem::Instance().SaveValue(c.key, c.saved, file));
        LogCapture log;
        ASSERT_EQ(Request(ListAt(0)), true);
        // Exactly one line: the other keys are absent from the file, and an absent key takes its
        // default without an error.
        EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
        EXPECT_EQ(m_Model.E3DType(), Movie3DType::Normal2D);
        EXPECT_EQ(m_Model.EScreenType(), MovieScreenType::TypeSurface);
        EXPECT_EQ(m_Model.Progress(), 0.0f);
        EXPECT_EQ(m_Model.AudioTrackIndex(), 0);
        // The save file lives on through the loop, so the key is removed to leave the next case
        // with a single bad value.
        ASSERT_TRUE(Platform::SaveSystem::Instance().DeleteKey(c.key, file));
    }
}

}  // namespace
}  // namespace NimboTest
