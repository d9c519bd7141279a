/*
 * Stores a list entry's path, kind and tap callback, and works out its name and extension from
 * fullPath on each call, so both follow a later change of the path. Both split at the last slash,
 * then at the last dot.
 */
#include "ui/files/FileData.h"

#include <string_view>
#include <utility>

namespace VadevFramework {

namespace {

// The view points into the caller's string and must not outlive it; a path that ends in a slash
// gives an empty view.
std::string_view FileDataLastComponent(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileData::FileData(std::string path, VadevFramework::FileType type, ClickCallback onClick)
    : fullPath(std::move(path)), fileType(type), OnClick(std::move(onClick)) {}

std::string FileData::FileName() const {
    if (fileType == VadevFramework::FileType::Null || fileType == VadevFramework::FileType::Directory) {
        return {};
    }
    const std::string_view name = FileDataLastComponent(fullPath);
    // Without a dot, substr gets npos and keeps the whole name; ".nomedia" gives an empty name
    // here and ".nomedia" as its extension.
    return std::string(name.substr(0, name.find_last_of('.')));
}

std::string FileData::ExtensionName() const {
    const std::string_view name = FileDataLastComponent(fullPath);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) {
        return {};  // no extension, or a name that ends in its dot
    }
    return std::string(name.substr(dot));
}

}  // namespace VadevFramework
