#pragma once

#include <optional>
#include <string>

namespace VadevFramework {

// One video of the phone's media catalogue (or of a folder the file
// manager lists, with only the path); every member as the JSON text wrote
// it, none when the record lacks it (or holds it as anything but a string).
struct Video {
    std::optional<std::string> uri;
    std::optional<std::string> name;
    std::optional<std::string> duration;
    std::optional<std::string> size;
    std::optional<std::string> path;
    std::optional<std::string> time;  // decimal seconds since 1970
};

// One photo of the catalogue, members as Video's.
struct Photo {
    std::optional<std::string> time;
    std::optional<std::string> uri;
    std::optional<std::string> filePath;
    std::optional<std::string> fileName;
    std::optional<std::string> size;
    std::optional<std::string> width;
    std::optional<std::string> height;
};

}  // namespace VadevFramework
