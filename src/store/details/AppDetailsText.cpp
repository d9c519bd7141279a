/*
 * Turns the raw values of a store record and of the video player into the texts and lists the
 * details page shows. The functions work on their arguments alone and keep nothing between calls.
 */
#include "store/details/AppDetailsText.h"

#include <cmath>
#include <cstdio>

#include "shell/device/TimeLogic.h"

namespace Nimbo {
namespace {

constexpr const char* kNoBreakSpace = "\u00a0";

std::string MinutesSeconds(double milliseconds) {
    // Negative times count as 0 and part seconds are cut off: 59999 gives "0:59" and 61500 gives
    // "1:01".
    const auto seconds = static_cast<std::int64_t>(std::trunc(std::max(milliseconds, 0.0))) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

std::string AppDetailsText::TimeText(double currentMs, double durationMs) {
    return MinutesSeconds(currentMs) + "/" + MinutesSeconds(durationMs);
}

float AppDetailsText::Progress(double currentMs, double durationMs) {
    // Guards the division, as a duration of 0 has no place to show; 30000 of 120000 gives 0.25.
    if (durationMs <= 0) return 0;
    return static_cast<float>(currentMs / durationMs);
}

std::string AppDetailsText::DateText(std::int64_t milliseconds, int languageEnum) {
    // GetDate is given whole seconds, so the milliseconds are cut off here.
    return TimeLogic::GetDate(milliseconds / 1000, languageEnum == 1 ? "MMM dd,yyyy" : "yyyy.MM.dd");
}

std::string AppDetailsText::Lines(const std::string& list) {
    std::string lines;
    for (char c : list) lines += c == ',' ? std::string("\r\n") : std::string(1, c);
    return lines;
}

std::vector<std::string> AppDetailsText::Tags(const std::string& label) {
    std::vector<std::string> tags;
    if (IsBlank(label)) return tags;
    std::size_t start = 0;
    // Empty parts are kept: "a,,b" gives "a", an empty tag and "b".
    for (std::size_t comma; (comma = label.find(',', start)) != std::string::npos; start = comma + 1)
        tags.push_back(label.substr(start, comma - start));
    // The last part has no comma behind it, so the loop leaves it over; a label without a comma
    // ends up here whole.
    tags.push_back(label.substr(start));
    return tags;
}

std::string AppDetailsText::NoBreakBlanks(const std::string& text) {
    std::string result;
    // Going byte by byte suits UTF-8, whose longer characters never contain the byte of a blank.
    for (char c : text) result += c == ' ' ? std::string(kNoBreakSpace) : std::string(1, c);
    return result;
}

bool AppDetailsText::IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

std::string AppDetailsText::BannerUrl(const VadevFramework::NetworkModule::AppData& app) {
    if (!app.headFigureOssUrl.empty()) return app.headFigureOssUrl;
    if (!app.appOptionalList.empty() && !app.appOptionalList[0].pictureOssUrl.empty())
        return app.appOptionalList[0].pictureOssUrl;
    return app.appIconOssUrl;
}

std::vector<PreviewItem> AppDetailsText::PreviewItems(const VadevFramework::NetworkModule::AppData& app) {
    std::vector<PreviewItem> items;
    // Videos come first, which matters beyond the strip: FillPreviews opens the first item in the
    // large preview.
    for (const auto& video : app.appVideoList) items.push_back({video.videoOssId, app.posterOssUrl, video.videoOssUrl});
    for (const auto& image : app.appPreviewImgList)
        items.push_back({image.previewImgOssId, image.previewImgOssUrl, image.previewImgOssUrl});
    return items;
}

}  // namespace Nimbo
