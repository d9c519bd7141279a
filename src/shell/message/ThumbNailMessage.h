#pragma once

#include <optional>
#include <string>

namespace Nimbo {

// The Android side's answer to one thumbnail request of the video and photo
// lists, as "LOAD_THUMBNAIL" carries it and the LoadThumbnail event hands it
// on. Plain value.
struct ThumbNailMessage {
    int type = 0;                    // 1 for a video, 0 for a photo
    int index = 0;                   // the entry's position in the list that asked
    std::optional<std::string> arr;  // the picture in standard Base64, or none
};

}  // namespace Nimbo
