#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// What a file row shows: a plain file, a folder, a video, a picture, subtitles.
NIMBO_ENUM(FileType, int, Null = 0, File = 1, Directory = 2, Movie = 3, Image = 4, SubTitle = 5)

// The order of a folder reading: by name, or by creation time oldest first,
// each also reversed.
NIMBO_ENUM(SortType, int, NameOrder = 0, NameReverseOrder = 1, TimeOrder = 2, TimeReverseOrder = 3)

}  // namespace VadevFramework
