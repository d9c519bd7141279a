#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// The simulated phone's picture of a mirrored app, as its window hands it to
// the glasses: the app's name and the frame's number in white on a ground
// whose colour the package chooses, in RGB565, rows from the top down. The
// text is drawn with the engine's default font; without it the ground alone
// is drawn. Main thread only (the font's glyph texture is the labels').
class WindowPicture {
public:
    static std::vector<std::uint8_t> Draw(const std::string& package, int frame, int width, int height);
    // The same picture with other lines of text (a web page's title and
    // address), on the ground of `groundKey`.
    static std::vector<std::uint8_t> DrawLines(const std::string& groundKey, const std::vector<std::string>& lines,
                                               int width, int height);

    // The ground colour of a package, as RGB565.
    static std::uint16_t Ground(const std::string& package);
};

}  // namespace Platform
