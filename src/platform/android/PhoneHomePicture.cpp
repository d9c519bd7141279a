/*
 * Paints a made-up phone home screen into a pixel buffer of 16 bits each, low byte first.
 * DrawPhoneHome works from back to front, as each Fill overwrites what lies below: background
 * bands, status bar with the frame number, icon grid, then dock. All sizes derive from the width
 * and height by integer division, so the picture scales with the canvas.
 */
#include "platform/android/PhoneHomePicture.h"

#include <algorithm>
#include <array>
#include <string>

namespace Platform {
namespace {

struct Canvas565 {
    int width;
    int height;
    std::vector<std::uint8_t>& pixels;

    // Clips the rectangle to the canvas, so callers may pass one that is partly or wholly outside.
    // Red and blue keep 5 bits and green 6: the battery's 120, 230, 120 becomes 15, 57, 15, packed
    // as 0x7f2f and stored as 2f, 7f.
    void Fill(int x0, int y0, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::uint16_t colour = static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
        for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) {
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 2;
                pixels[at] = static_cast<std::uint8_t>(colour & 0xff);
                pixels[at + 1] = static_cast<std::uint8_t>(colour >> 8);
            }
    }
};

// The seven segments (a top, b top right, c bottom right, d bottom, e
// bottom left, f top left, g middle) lit for each digit.
constexpr std::array<std::uint8_t, 10> kPhoneDigitSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// The digit is size wide and twice as high, and must be 0 to 9, as it indexes the table. With size
// 20 the strokes are 4 thick and the bottom one starts at 36.
void DrawPhoneDigit(Canvas565& canvas, int x, int y, int size, int digit) {
    const int t = std::max(1, size / 5);
    const std::uint8_t on = kPhoneDigitSegments[static_cast<size_t>(digit)];
    auto segment = [&](int bit, int sx, int sy, int w, int h) {
        if (on & (1 << bit)) canvas.Fill(x + sx, y + sy, w, h, 255, 255, 255);
    };
    segment(0, 0, 0, size, t);
    segment(1, size - t, 0, t, size);
    segment(2, size - t, size, t, size);
    segment(3, 0, 2 * size - t, size, t);
    segment(4, 0, size, t, size);
    segment(5, 0, 0, t, size);
    segment(6, 0, size - t / 2, size, t);
}

}  // namespace

void DrawPhoneHome(int width, int height, bool landscape, int frame, std::vector<std::uint8_t>& pixels) {
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 2);
    // The eight bands below are one row higher than height / 8 to close rounding gaps: at height
    // 100 they start at 0, 12, 25 and so on, each 13 high.
    Canvas565 canvas{width, height, pixels};
    // The ground, darker toward the bottom.
    for (int band = 0; band < 8; ++band)
        canvas.Fill(0, band * height / 8, width, height / 8 + 1, static_cast<std::uint8_t>(30 + band * 4),
                    static_cast<std::uint8_t>(90 - band * 6), static_cast<std::uint8_t>(170 - band * 10));
    const int bar = std::max(8, height / 14);
    canvas.Fill(0, 0, width, bar, 10, 14, 24);
    const std::string number = std::to_string(frame);
    // At height 1400 the bar is 100 and a digit 40 wide and 80 high, drawn from row 10 with a step
    // of 60.
    const int digit = bar * 2 / 5;
    for (size_t i = 0; i < number.size(); ++i)
        DrawPhoneDigit(canvas, width / 20 + static_cast<int>(i) * (digit + digit / 2), bar / 10, digit,
                       number[i] - '0');
    canvas.Fill(width - width / 6, bar / 3, width / 10, bar / 3, 120, 230, 120);  // the battery
    static constexpr std::array<std::array<std::uint8_t, 3>, 6> kIconColours = {
        {{240, 90, 80}, {250, 190, 60}, {90, 200, 120}, {80, 170, 250}, {190, 110, 230}, {240, 240, 240}}};
    const int columns = landscape ? 6 : 4;
    const int rows = landscape ? 2 : 5;
    const int dock = std::max(8, height / 8);
    const int cellW = width / columns;
    // One row more than is drawn, which leaves half a cell free above the first icons. For 720 by
    // 1400 upright, cells are 180 by 187 and icons 108.
    const int cellH = (height - bar - dock) / (rows + 1);
    const int icon = std::min(cellW, cellH) * 3 / 5;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto& c = kIconColours[static_cast<size_t>((row * columns + column) % 6)];
            canvas.Fill(column * cellW + (cellW - icon) / 2, bar + cellH / 2 + row * cellH, icon, icon, c[0], c[1],
                        c[2]);
        }
    canvas.Fill(width / 16, height - dock, width - width / 8, dock - dock / 6, 200, 210, 230);
    // Bounded by the dock's height too, so the icons fit inside it.
    const int dockIcon = std::min(icon * 4 / 5, dock * 3 / 5);
    for (int i = 0; i < 4; ++i) {
        const auto& c = kIconColours[static_cast<size_t>(i)];
        const int slot = (width - width / 8) / 4;
        canvas.Fill(width / 16 + i * slot + (slot - dockIcon) / 2, height - dock + (dock - dock / 6 - dockIcon) / 2,
                    dockIcon, dockIcon, c[0], c[1], c[2]);
    }
}

}  // namespace Platform
