#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

namespace Engine {

// A font's glyph pictures packed into one RGBA32 texture: white, with the
// glyph's coverage in alpha. Each glyph is drawn once per pixel size and
// style, on shelves (rows as tall as their tallest glyph) with a pixel of
// space around it. When full it doubles, keeping every glyph where it was,
// up to its largest size (kMaxSize square); full at that size it is cleared
// and starts over
// (rebuilds() counts it). The texture is the same object for the atlas's
// life; its size changes only at such a growth. Every change ends with
// Apply, so the renderer uploads it again. Not thread-safe: its owner
// (Font) serialises the calls.
class GlyphAtlas {
public:
    static constexpr int kStartSize = 256;
    static constexpr int kMaxSize = 4096;

    // An atlas that grows up to maxSize square (kStartSize at least).
    explicit GlyphAtlas(int maxSize = kMaxSize);

    // The glyph's place, drawn from `face` at its first request; false when
    // it cannot be drawn or does not fit even in an empty atlas.
    bool Request(const FontFace& face, std::uint32_t glyph, int pixelSize, bool bold, bool italic, GlyphImage& image);

    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    int glyphCount() const { return static_cast<int>(m_Glyphs.size()); }
    // Times the atlas grew or was cleared: places handed out before one may
    // have moved in the texture's coordinates.
    int changes() const { return m_Changes; }
    // Times it was cleared: places handed out before are gone.
    int rebuilds() const { return m_Rebuilds; }

private:
    bool Place(glm::ivec2 size, glm::ivec2& position);
    void Grow();
    void Reset(int width, int height);
    void Clear();
    void Copy(const GlyphBitmap& bitmap, glm::ivec2 position);

    int m_MaxSize;
    std::shared_ptr<Texture2D> m_Texture;
    std::unordered_map<std::uint64_t, GlyphImage> m_Glyphs;
    GlyphBitmap m_Scratch;
    int m_ShelfTop = 0;
    int m_ShelfHeight = 0;
    int m_ShelfX = 0;
    int m_Changes = 0;
    int m_Rebuilds = 0;
};

}  // namespace Engine
