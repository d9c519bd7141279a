#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// The simulated phone's home screen as the screen-record window renders it:
// a status bar with the frame number in large digits, a grid of coloured
// app icons on a blue ground and a dock, laid out for the portrait or the
// landscape screen. RGB565, rows from the top down, drawn into `pixels`
// (resized to width x height).
void DrawPhoneHome(int width, int height, bool landscape, int frame, std::vector<std::uint8_t>& pixels);

}  // namespace Platform
