#pragma once

#include <string>
#include <vector>

#include "media/files/IFileManagerModel.h"

namespace Nimbo {

// Where the photo viewer steps in the shared list, which can hold folders,
// videos and other files between the pictures: only entries of the type
// Image count. Indexes outside the list find nothing.
class PhotoStepping {
public:
    PhotoStepping() = delete;

    // The nearest picture before (after) `index`, or `index` itself when there is none.
    static int Before(const std::vector<FileDataRef>& list, int index);
    static int Next(const std::vector<FileDataRef>& list, int index);
    // Whether any picture lies before (after) `index`: the arrows' state.
    static bool HasBefore(const std::vector<FileDataRef>& list, int index);
    static bool HasNext(const std::vector<FileDataRef>& list, int index);
    // The file paths of the entries index + 1 and index + 2 that carry a photo record.
    static std::vector<std::string> PreloadPaths(const std::vector<FileDataRef>& list, int index);
};

}  // namespace Nimbo
