/*
 * Gives the photo and video list tests their media, their way into a list and the phone's answers.
 * Files are written with chosen modification times before a list is opened by its command, because
 * the list reads the catalogue as it opens. Thumbnail answers arrive either from the simulated
 * phone, once its workers are idle and a frame has run, or straight on the event bus with contents
 * the test picks.
 */
#include "media/lists/MediaListTest.h"

#include <utime.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ImageConversion.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Base64.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "platform/android/CatalogueThumbnails.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/commands/ICommand.h"
#include "shell/message/MessageEnumRule.h"
#include "shell/message/ThumbNailMessage.h"
#include "shell/registry/CommandRegister.h"
#include "support/SampleVideos.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

namespace fs = std::filesystem;

// utime takes access and modification time together, so both get the same value.
void SetModified(const fs::path& path, std::int64_t seconds) {
    utimbuf times{static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
    utime(path.c_str(), &times);
}

// RGB24 needs three bytes per pixel, so a 48 x 32 picture starts as 4608 bytes of one grey shade.
std::vector<std::uint8_t> SmallJpeg(int width, int height, std::uint8_t shade) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 3), shade);
    auto picture =
        Engine::Texture2D::FromRawTextureData(width, height, Engine::TextureFormat::RGB24, std::move(pixels));
    return Engine::ImageConversion::EncodeToJPG(*picture);
}

}  // namespace

void MediaListTest::SetUp() {
    MediaTest::SetUp();
    Nimbo::AndroidUtils::Init(&Nimbo::MessageEnumRule::Match);
}

// Each clip is one second older than the one before, so in a list sorted newest first clip0 is
// entry 0 and the entry index equals the number in the name.
void MediaListTest::AddVideos(int count, std::int64_t firstSeconds) {
    const fs::path folder = m_Data.path() / "Movies";
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const fs::path path = folder / ("clip" + std::to_string(i) + ".mp4");
        fs::copy_file(SampleVideo("clip.mp4"), path, fs::copy_options::overwrite_existing);
        SetModified(path, firstSeconds - i);
    }
}

void MediaListTest::AddPhotos(const std::string& folder, int count, std::int64_t seconds) {
    fs::create_directories(m_Data.path() / folder);
    for (int i = 0; i < count; ++i) {
        // The time is part of the name, so two batches in one folder do not overwrite each other
        // as long as their times differ.
        const fs::path path =
            m_Data.path() / folder / ("IMG_" + std::to_string(seconds) + "_" + std::to_string(i) + ".jpg");
        // The shade wraps at 256: picture 6 gets 240 and picture 7 gets 280 - 256 = 24.
        const auto bytes = SmallJpeg(48, 32, static_cast<std::uint8_t>(40 * i));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        SetModified(path, seconds - i);
    }
}

void MediaListTest::DeliverThumbnails(const Nimbo::CatalogueLoader& loader) {
    // Both waits come before the frame, since an answer that is still being made could not be
    // delivered in it. A loader without a worker skips the first wait.
    if (Platform::CatalogueThumbnails* worker = Platform::CatalogueThumbnailsOf(loader.jo().Instance()))
        worker->WaitIdle();
    m_Side.WaitIdle();
    RunFrames(1, 0);
}

// Registration has to come first, as the command is looked up in the container by its id. The
// ASSERT leaves only this helper, so a test notices a missing command by its recorded failure and
// goes on.
void MediaListTest::OpenByCommand(int commandId) {
    Nimbo::CommandRegister::RegistAll();
    auto command = VadevFramework::Container::Resolve<Nimbo::ICommand>(Engine::Value(commandId));
    ASSERT_TRUE(command);
    command->Execute();
    RunFrames(2);
}

// An `arr` without a value stands for an answer without a picture, which differs from an empty
// text.
void MediaListTest::SendAnswer(int type, int index, std::optional<std::string> arr) {
    auto answer = std::make_shared<Nimbo::ThumbNailMessage>();
    answer->type = type;
    answer->index = index;
    answer->arr = std::move(arr);
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::LoadThumbnail,
                                                        {Engine::Value::FromObject(std::move(answer))});
}

std::string MediaListTest::SmallJpegBase64(int width, int height) {
    return Engine::Base64Encode(SmallJpeg(width, height, 200));
}

std::vector<Nimbo::FileDataRef>& MediaListTest::Entries() {
    return VadevFramework::Container::Resolve<Nimbo::IFileManagerModel>()->FileDataList();
}

// A view without a state counts as not active, so this can be asked before the view was ever
// opened.
bool MediaListTest::Active(int viewId) {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(viewId);
    return state && state->active;
}

}  // namespace NimboTest
