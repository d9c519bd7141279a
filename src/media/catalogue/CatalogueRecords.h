#pragma once

#include <string>
#include <vector>

#include "platform/java/JavaValue.h"
#include "ui/files/MediaRecords.h"

namespace Nimbo {

using VadevFramework::Photo;
using VadevFramework::Video;

// The catalogue's answers read from their JSON texts. An answer that is no
// JSON array (none, empty, broken, another value) is an empty list and a
// log line naming the call; an element of another kind is skipped.
std::vector<Video> ReadVideos(const Platform::JavaString& text, const char* call);
std::vector<Photo> ReadPhotos(const Platform::JavaString& text, const char* call);
std::vector<std::string> ReadDates(const Platform::JavaString& text, const char* call);

}  // namespace Nimbo
