#pragma once

#include <array>
#include <optional>
#include <string>

namespace Nimbo {

// One slot of the file manager's path bar: its text and the folder a tap
// opens (going up when `goesUp`, by ReadBackDirectory); an empty path
// means no action.
struct PathSlot {
    std::string text;
    std::string path;
    bool goesUp = false;
};

// The path bar for a folder: the slots to set (an empty optional keeps
// what the slot showed) and how many arrows show.
struct PathBar {
    std::array<std::optional<PathSlot>, 4> slots;
    int arrows = 0;
};

// The bar for the full path of the folder being opened, under the storage
// root `root`: the pieces of the path after the root's length. Below three
// pieces slot 0 names the device (`localDevice`, when the path holds the
// root) and the next slots name each piece; from three on slot 1 ("······")
// goes three levels up and slots 2 and 3 name the last two pieces.
PathBar MakePathBar(const std::string& fullPath, const std::string& root, const std::string& localDevice);

}  // namespace Nimbo
