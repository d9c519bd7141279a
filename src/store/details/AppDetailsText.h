#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/cloud/AppInfoData.h"

namespace Nimbo {

// One item of the details page's preview strip: its id (a file name whose
// extension tells an image from a video), the picture it shows and what the
// large preview opens (the image itself or the video's URL).
struct PreviewItem {
    std::string name;
    std::string pictureUrl;
    std::string resourceUrl;

    bool operator==(const PreviewItem&) const = default;
};

// The texts and lists the app details page draws from a store record.
// Stateless.
class AppDetailsText {
public:
    AppDetailsText() = delete;

    // "m:ss/m:ss" of the player's current time and duration in milliseconds
    // (minutes not padded).
    static std::string TimeText(double currentMs, double durationMs);
    // The slider's place: current / duration, 0 when the duration is 0.
    static float Progress(double currentMs, double durationMs);
    // A date in milliseconds since 1970: "MMM dd,yyyy" in English
    // (languageEnum 1), "yyyy.MM.dd" otherwise.
    static std::string DateText(std::int64_t milliseconds, int languageEnum);
    // A comma-separated list, one entry a line.
    static std::string Lines(const std::string& list);
    // The tags of a comma-separated label; none for an empty or blank one.
    static std::vector<std::string> Tags(const std::string& label);
    // Every blank as a no-break space, so lines break only elsewhere.
    static std::string NoBreakBlanks(const std::string& text);
    static bool IsBlank(const std::string& text);
    // The large banner: the head figure, the first optional picture, the icon;
    // the first that is present.
    static std::string BannerUrl(const VadevFramework::NetworkModule::AppData& app);
    // The videos (with the record's poster) in list order, then the images.
    static std::vector<PreviewItem> PreviewItems(const VadevFramework::NetworkModule::AppData& app);
};

}  // namespace Nimbo
