#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Delegate.h"
#include "engine/text/FontStyle.h"

namespace Engine {

class Texture2D;

// What a font says of one character at a size and style.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    float advance = 0;  // how far the pen moves past it, in pixels
};

// One glyph of a shaped line at a size: the font's glyph (0: nothing to
// draw), the index in the line of the character it came from, how far it
// moves the pen and its offset from the pen (y up), in pixels.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    int character = 0;
    float advance = 0;
    glm::vec2 offset{0.0f};
};

// Where a drawn glyph is in the font's texture: its pixel rectangle (rows
// from the top down) and the offset of its top-left corner from the pen on
// the baseline, in pixels (y up). An empty size draws nothing (a space).
struct GlyphImage {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};
};

// A font file's first face: its characters' advances, shaped lines
// (HarfBuzz: kerning and the font's positioning rules) and the pictures of
// its glyphs (FreeType), packed into one texture that the text labels draw
// from. Advances are the font's own, unhinted, so they scale linearly with
// the size. Bold draws the glyphs emboldened and adds size / 24 to each
// advance that is not 0 (what FreeType's emboldening widens a glyph by);
// italic draws them slanted with the same advances. Control characters
// (line feed, tab, ...) and characters the face lacks are not in the font:
// they advance nothing and draw nothing. A font whose file is missing or
// not a font logs one line at its creation and has no character at all.
//
// Shared and used through const: one lock makes every call safe from any
// thread. The texture is changed by RequestGlyph (the labels call it on the
// main thread, where the renderer reads the texture); when it grows or is
// cleared, the registered callbacks are told, after the call that did it.
class Font {
public:
    // The default font's file in the streaming-assets folder.
    static constexpr const char* kDefaultFontFile = "Fonts/wqy-microhei.ttc";

    Font(std::string name, const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font labels have unless given another: kDefaultFontFile in the
    // streaming-assets folder as it is at the first call.
    static const std::shared_ptr<const Font>& Default();

    const std::string& name() const { return m_Name; }
    bool HasCharacter(char32_t character) const;
    // False (and a zero advance) for a character the font lacks, or a size
    // of 0 or below.
    bool GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const;
    // Shapes one line (no line feed in it) left to right at `size`;
    // `glyphs` is replaced, in the order the pen passes them.
    void Shape(std::span<const char32_t> line, int size, FontStyle style, std::vector<ShapedGlyph>& glyphs) const;
    // How far the baseline lies under a line's top at `size`: the font's
    // ascender share of its ascender-to-descender height.
    float Ascent(int size) const;

    // The largest size glyphs are drawn at, in pixels.
    static constexpr int kMaxPixelSize = 1024;
    // A glyph's picture at `pixelSize` (1 to kMaxPixelSize) in the texture,
    // drawn at its first request; false for glyph 0 and a glyph that cannot
    // be drawn.
    bool RequestGlyph(std::uint32_t glyph, int pixelSize, FontStyle style, GlyphImage& image) const;
    // The glyph texture (RGBA32: white, the coverage in alpha); the same
    // object for the font's life, its size may change at a growth.
    const Texture2D* texture() const;
    // Glyph pictures in the texture.
    int glyphCount() const;
    // Times the texture was cleared to make room (every glyph drawn again).
    int textureRebuilds() const;
    // Callbacks told after the texture grew or was cleared (glyph places
    // handed out before are stale). Each callback once.
    void RegisterTextureChangedCallback(Delegate<void()> callback) const;
    void UnregisterTextureChangedCallback(Delegate<void()> callback) const;

private:
    struct State;

    std::string m_Name;
    std::unique_ptr<State> m_State;
};

}  // namespace Engine
