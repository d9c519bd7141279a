#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/ErrorOr.h"

namespace Engine {

// One glyph of a shaped line, in the face's design units: the glyph, the
// index of the character it came from (several glyphs may share one), how
// far it moves the pen, and its offset from the pen.
struct FaceGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;
    std::int32_t advance = 0;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
};

// A glyph's coverage picture at a pixel size: width x height bytes, rows
// from the top down; left and top place its top-left corner against the pen
// on the baseline (top counts up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// The first face of a font file, opened once: HarfBuzz shapes with it and
// reads its advances, FreeType draws its glyphs (unhinted, so the pictures
// keep the advances the shaping gives). The file's bytes stay in memory for
// both. Not thread-safe: its owner (Font) serialises the calls.
class FontFace {
public:
    // The face of the file at `path`, or why there is none (no such file,
    // unreadable, empty or over 64 MiB, not a font).
    static ErrorOr<std::unique_ptr<FontFace>> Open(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int unitsPerEm() const { return m_UnitsPerEm; }
    int ascender() const { return m_Ascender; }
    // Negative below the baseline.
    int descender() const { return m_Descender; }
    // The glyph of a character; 0 when the face lacks it.
    std::uint32_t GlyphOf(char32_t character) const;
    std::int32_t Advance(std::uint32_t glyph) const;
    // Shapes one line of text left to right; `glyphs` is replaced.
    void Shape(std::span<const char32_t> line, std::vector<FaceGlyph>& glyphs) const;
    // Draws a glyph at `pixelSize`, emboldened or slanted when asked; false
    // when FreeType cannot.
    bool Draw(std::uint32_t glyph, int pixelSize, bool bold, bool italic, GlyphBitmap& bitmap) const;

private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> m_Handles;
    int m_UnitsPerEm = 0;
    int m_Ascender = 0;
    int m_Descender = 0;
};

}  // namespace Engine
