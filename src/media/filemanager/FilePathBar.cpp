/*
 * Splits the part of a folder path beyond the storage root into names and turns them into the four
 * path bar slots, with one layout for up to two names and another for three or more.
 */
#include "media/filemanager/FilePathBar.h"

#include <cstddef>
#include <vector>

namespace Nimbo {
namespace {

constexpr const char* kPathBarEllipsis = "······";

std::vector<std::string> PathPieces(const std::string& rest) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : rest) {
        if (c == '/' || c == '\\') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

}  // namespace

PathBar MakePathBar(const std::string& fullPath, const std::string& root, const std::string& localDevice) {
    PathBar bar;
    const std::vector<std::string> pieces =
        PathPieces(fullPath.size() > root.size() ? fullPath.substr(root.size()) : "");
    const int count = static_cast<int>(pieces.size());
    if (count < 3) {
        // With root "/sd", the path "/sd/A/B" gives the device in slot 0, A and B with their own
        // paths, an emptied slot 3 and two arrows.
        if (fullPath.find(root) != std::string::npos) bar.slots[0] = PathSlot{localDevice, root, false};
        std::string path = root;
        for (int i = 0; i < 3; ++i) {
            const auto slot = static_cast<std::size_t>(i + 1);
            if (i < count) {
                path += "/" + pieces[static_cast<std::size_t>(i)];
                bar.slots[slot] = PathSlot{pieces[static_cast<std::size_t>(i)], path, false};
            } else {
                bar.slots[slot] = PathSlot{};
            }
        }
    } else {
        // Slot 0 is left unset here; for "/sd/A/B/C" slot 2 shows B and slot 3 shows C.
        bar.slots[1] = PathSlot{kPathBarEllipsis, fullPath + "/../..", true};
        bar.slots[2] = PathSlot{pieces[static_cast<std::size_t>(count - 2)], fullPath + "/..", false};
        bar.slots[3] = PathSlot{pieces[static_cast<std::size_t>(count - 1)], fullPath, false};
    }
    // May exceed the bar's three arrows; SetPathArrow then shows them all.
    bar.arrows = count;
    return bar;
}

}  // namespace Nimbo
