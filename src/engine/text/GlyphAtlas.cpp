/*
 * Serves glyph pictures from a cache and packs the ones it lacks into the texture. Request looks a
 * glyph up by key, has the face draw it into a scratch bitmap, lets Place find room and Copy write
 * the coverage, then stores the entry. Place moves a cursor along the current shelf and on to the
 * next; when the texture runs out it calls Grow, which keeps the entries, or Clear, which drops
 * them, and tries again.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

constexpr int kPadding = 1;
constexpr std::size_t kBytes = 4;  // RGBA32

std::uint64_t KeyOf(std::uint32_t glyph, int pixelSize, bool bold, bool italic) {
    // The glyph fills bits 0 to 31, the pixel size starts at bit 32, and bits 62 and 63 are the
    // style flags. The size must stay within 0 to 2^30 - 1, or it would run into the flags and two
    // glyphs could share a key.
    return glyph | static_cast<std::uint64_t>(pixelSize) << 32 | static_cast<std::uint64_t>(bold) << 62 |
           static_cast<std::uint64_t>(italic) << 63;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int maxSize)
    : m_MaxSize(std::max(maxSize, kStartSize)), m_Texture(std::make_shared<Texture2D>(kStartSize, kStartSize)) {
    m_Texture->SetName("Font Texture");
    Reset(kStartSize, kStartSize);
}

bool GlyphAtlas::Request(const FontFace& face, std::uint32_t glyph, int pixelSize, bool bold, bool italic,
                         GlyphImage& image) {
    const std::uint64_t key = KeyOf(glyph, pixelSize, bold, italic);
    if (auto found = m_Glyphs.find(key); found != m_Glyphs.end()) {
        image = found->second;
        return true;
    }
    // Failures are not cached, so the next request for the glyph tries again.
    if (m_Texture->isDestroyed() || !face.Draw(glyph, pixelSize, bold, italic, m_Scratch)) return false;
    image = {{0, 0}, {m_Scratch.width, m_Scratch.height}, {m_Scratch.left, m_Scratch.top}};
    // A glyph without pixels takes no room in the texture but is still cached.
    if (image.size.x > 0 && image.size.y > 0) {
        if (!Place(image.size, image.position)) return false;
        Copy(m_Scratch, image.position);
        m_Texture->Apply();
    }
    // Stored only after Place, which may call Clear and would drop an entry added earlier.
    m_Glyphs.emplace(key, image);
    return true;
}

bool GlyphAtlas::Place(glm::ivec2 size, glm::ivec2& position) {
    const glm::ivec2 cell = size + 2 * kPadding;
    // A larger cell would not fit even after Clear, and the loop below would never end.
    if (cell.x > m_MaxSize || cell.y > m_MaxSize) return false;
    for (;;) {
        int x = m_ShelfX;
        int top = m_ShelfTop;
        int shelf = m_ShelfHeight;
        if (x + cell.x > m_Texture->width()) {  // the next shelf
            top += shelf;
            x = 0;
            shelf = 0;
        }
        if (x + cell.x <= m_Texture->width() && top + cell.y <= m_Texture->height()) {
            position = {x + kPadding, top + kPadding};
            m_ShelfX = x + cell.x;
            m_ShelfTop = top;
            // A taller glyph can still raise the current shelf, since nothing lies below it yet.
            m_ShelfHeight = std::max(shelf, cell.y);
            return true;
        }
        if (m_Texture->width() < m_MaxSize || m_Texture->height() < m_MaxSize)
            Grow();
        else
            Clear();
    }
}

void GlyphAtlas::Grow() {
    const int oldWidth = m_Texture->width();
    const int oldHeight = m_Texture->height();
    // The shorter side doubles, the width first when they are equal: 256 x 256, 512 x 256, 512 x
    // 512.
    const bool wider = oldWidth <= oldHeight;
    // Saved first because Reset overwrites the pixels; rows are then copied one by one, as a wider
    // texture has longer rows.
    std::vector<std::uint8_t> old(m_Texture->GetRawTextureData().begin(), m_Texture->GetRawTextureData().end());
    Reset(wider ? oldWidth * 2 : oldWidth, wider ? oldHeight : oldHeight * 2);
    std::span<std::uint8_t> pixels = m_Texture->GetRawTextureData();
    const std::size_t oldRow = static_cast<std::size_t>(oldWidth) * kBytes;
    const std::size_t newRow = static_cast<std::size_t>(m_Texture->width()) * kBytes;
    for (int row = 0; row < oldHeight; ++row)
        std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * oldRow), oldRow,
                    pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * newRow));
    ++m_Changes;
    m_Texture->Apply();
}

void GlyphAtlas::Reset(int width, int height) {
    // White everywhere, so that sampling between a glyph's edge and the space around it blends no dark fringe.
    m_Texture->Reinitialize(width, height);
    std::span<std::uint8_t> pixels = m_Texture->GetRawTextureData();
    const std::size_t row = static_cast<std::size_t>(m_Texture->width()) * kBytes;
    for (std::size_t at = 0; at < row; at += kBytes) pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
    for (std::size_t at = row; at < pixels.size(); at += row) std::copy_n(pixels.begin(), row, pixels.begin() + at);
}

void GlyphAtlas::Clear() {
    Reset(m_MaxSize, m_MaxSize);
    m_Glyphs.clear();
    m_ShelfTop = m_ShelfHeight = m_ShelfX = 0;
    ++m_Changes;
    ++m_Rebuilds;
    m_Texture->Apply();
}

void GlyphAtlas::Copy(const GlyphBitmap& bitmap, glm::ivec2 position) {
    std::span<std::uint8_t> pixels = m_Texture->GetRawTextureData();
    const auto width = static_cast<std::size_t>(m_Texture->width());
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(position.y + y) * width + static_cast<std::size_t>(position.x + x)) * kBytes;
            // Only alpha is written; the colour stays the white that Reset laid down.
            pixels[at + 3] = bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)];
        }
    }
}

}  // namespace Engine
