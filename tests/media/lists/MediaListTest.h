#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/MediaTest.h"
#include "media/catalogue/CatalogueLoader.h"
#include "media/files/IFileManagerModel.h"
#include "shell/util/IRefreshModel.h"
#include "ui/widgets/LoopListView.h"

namespace NimboTest {

// The media lists over the shipped templates and the simulated phone's
// real catalogue: sample videos and pictures are put into the storage root
// with chosen modification times; answers of the phone's thumbnail worker
// are waited for and then delivered in a frame of no time.
class MediaListTest : public MediaTest {
protected:
    // The phone's messages go to the message rule, as at start-up.
    void SetUp() override;
    // Copies the sample clip `count` times into "Movies", the i-th modified at `firstSeconds` - i.
    void AddVideos(int count, std::int64_t firstSeconds = 1'700'000'000);
    // Writes `count` small JPEG pictures into `folder`, modified at `seconds` - i.
    void AddPhotos(const std::string& folder, int count, std::int64_t seconds);
    // Every answer the phone's thumbnail worker owes, delivered.
    void DeliverThumbnails(const Nimbo::CatalogueLoader& loader);
    // Enters a list by its command id and lets it show.
    void OpenByCommand(int commandId);
    // An answer sent straight on the bus as the message would send it.
    static void SendAnswer(int type, int index, std::optional<std::string> arr);
    static std::string SmallJpegBase64(int width, int height);

    std::vector<Nimbo::FileDataRef>& Entries();
    static std::shared_ptr<Nimbo::IRefreshModel> Refresh() { return Nimbo::MediaRefreshModel(); }
    static bool Active(int viewId);
};

}  // namespace NimboTest
