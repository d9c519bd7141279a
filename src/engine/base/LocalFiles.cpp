/*
 * Checks paths for parent segments and reads files whole; ReadWholeFile does not run the check
 * itself.
 */
#include "engine/base/LocalFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {

bool HasParentSegment(std::string_view path) {
    while (true) {
        const size_t cut = path.find_first_of("/\\");
        // Whole segments are compared, so "a/../b" is caught at its second segment while "a..b"
        // passes.
        if (path.substr(0, cut) == "..") return true;
        if (cut == std::string_view::npos) return false;
        path.remove_prefix(cut + 1);
    }
}

ErrorOr<std::optional<std::string>> ReadWholeFile(const std::string& path) {
    std::error_code status;
    // The error_code overload gives false on a failed lookup instead of throwing; a directory also
    // gives nothing.
    if (!std::filesystem::is_regular_file(path, status)) return std::optional<std::string>();
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return Error{"cannot open " + path};
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Error{"cannot read " + path};
    return std::optional<std::string>(std::move(content));
}

}  // namespace Engine
