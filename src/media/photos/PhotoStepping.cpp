/*
 * Searches the shared file list outward from a given entry for neighbouring pictures. Before,
 * Next, HasBefore and HasNext share one scan, NearestPicture, and differ in how they read its -1.
 * PreloadPaths looks at the entries right after the index instead.
 */
#include "media/photos/PhotoStepping.h"

namespace Nimbo {
namespace {

constexpr int kPhotoPreloadCount = 2;

bool IsPictureAt(const std::vector<FileDataRef>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) && list[index] &&
           list[index]->fileType == VadevFramework::FileType::Image;
}

// The nearest picture from `index` in the direction `step`, or -1.
int NearestPicture(const std::vector<FileDataRef>& list, int index, int step) {
    const int size = static_cast<int>(list.size());
    if (index < 0 || index >= size) return -1;
    // Starts one step away, so the entry at index is not its own answer: with pictures at 0 and 3
    // and videos between, index 0 and step 1 give 3.
    for (int i = index + step; i >= 0 && i < size; i += step)
        if (IsPictureAt(list, i)) return i;
    return -1;
}

}  // namespace

int PhotoStepping::Before(const std::vector<FileDataRef>& list, int index) {
    const int found = NearestPicture(list, index, -1);
    return found < 0 ? index : found;
}

int PhotoStepping::Next(const std::vector<FileDataRef>& list, int index) {
    const int found = NearestPicture(list, index, 1);
    return found < 0 ? index : found;
}

bool PhotoStepping::HasBefore(const std::vector<FileDataRef>& list, int index) {
    return NearestPicture(list, index, -1) >= 0;
}

bool PhotoStepping::HasNext(const std::vector<FileDataRef>& list, int index) {
    return NearestPicture(list, index, 1) >= 0;
}

std::vector<std::string> PhotoStepping::PreloadPaths(const std::vector<FileDataRef>& list, int index) {
    std::vector<std::string> paths;
    const int size = static_cast<int>(list.size());
    // Entries count by position, not by type: a video among them uses up one of the two places.
    // From index 3 in a list of 5, just entry 4 is looked at.
    for (int i = index + 1; i >= 0 && i <= index + kPhotoPreloadCount && i < size; ++i)
        if (list[i] && list[i]->photo && list[i]->photo->filePath) paths.push_back(*list[i]->photo->filePath);
    return paths;
}

}  // namespace Nimbo
