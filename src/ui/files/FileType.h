#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// What a file row shows: a plain file, a folder, a video, a picture, subtitles.
NIMBO_ENUM(FileType, int, Null = 0, File = 1, Directory = 2, Movie = 3, Image = 4, SubTitle = 5)

}  // namespace VadevFramework
