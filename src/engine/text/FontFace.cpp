/*
 * Reads one font file into memory and opens it twice, in FreeType to draw glyphs and in HarfBuzz
 * to map, measure and shape text. Open makes and checks the handles before a FontFace exists, so
 * the other methods need no null tests. Distances are in design units, apart from Draw, which
 * works in pixels. Shape and Draw reuse one buffer and one glyph slot, so calls must not overlap;
 * Font holds its lock around them.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {

// Owns the file's bytes and the handles made from them. The handles start null, so the destructor
// also cleans up when Open gives up halfway: HarfBuzz accepts null, and the FreeType calls are
// guarded. The bytes go last, as members are destroyed after the destructor body, because both
// libraries read from them.
struct FontFace::Handles {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;

    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Font files past this size are refused rather than read whole.
constexpr std::uintmax_t kMaxFileSize = 64u << 20;

// The bytes of the file at `path`, read in one piece.
ErrorOr<std::string> ReadFontFile(const std::string& path) {
    std::error_code status;
    if (!std::filesystem::is_regular_file(path, status)) return Error{"no such file"};
    const std::uintmax_t size = std::filesystem::file_size(path, status);
    if (status) return Error{"cannot read its size"};
    if (size == 0 || size > kMaxFileSize) return Error{"a size of " + std::to_string(size) + " bytes"};
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Also fails if the file has become shorter since its size was taken.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return Error{"cannot read it"};
    return bytes;
}

}  // namespace

ErrorOr<std::unique_ptr<FontFace>> FontFace::Open(const std::string& path) {
    ErrorOr<std::string> read = ReadFontFile(path);
    if (!read) return Error{read.error()};
    auto handles = std::make_unique<Handles>();
    handles->bytes = read.TakeValue();
    if (FT_Init_FreeType(&handles->library) != 0) return Error{"FreeType does not start"};
    const auto* data = reinterpret_cast<const FT_Byte*>(handles->bytes.data());
    // FreeType keeps this pointer and does not copy the data. Handles lives on the heap, so the
    // bytes stay in place when its unique_ptr is moved.
    if (FT_New_Memory_Face(handles->library, data, static_cast<FT_Long>(handles->bytes.size()), 0, &handles->face) !=
            0 ||
        !FT_IS_SCALABLE(handles->face))
        return Error{"not a scalable font"};
    handles->blob = hb_blob_create(handles->bytes.data(), static_cast<unsigned>(handles->bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    handles->hbFace = hb_face_create(handles->blob, 0);
    handles->font = hb_font_create(handles->hbFace);
    handles->buffer = hb_buffer_create();
    // Font divides by the units per em, so 0 is refused. HarfBuzz returns an inert buffer, not
    // null, when allocation fails, hence the query.
    if (hb_face_get_upem(handles->hbFace) == 0 || !hb_buffer_allocation_successful(handles->buffer))
        return Error{"HarfBuzz cannot read it"};

    std::unique_ptr<FontFace> face(new FontFace(std::move(handles)));
    return face;
}

FontFace::FontFace(std::unique_ptr<Handles> handles) : m_Handles(std::move(handles)) {
    const unsigned upem = hb_face_get_upem(m_Handles->hbFace);
    m_UnitsPerEm = static_cast<int>(upem);
    // At a scale of one em in design units, HarfBuzz reports advances and offsets unscaled, and
    // Font converts them to the wanted size.
    hb_font_set_scale(m_Handles->font, m_UnitsPerEm, m_UnitsPerEm);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_Handles->font, &extents);
    m_Ascender = extents.ascender;
    m_Descender = extents.descender;
    if (m_Ascender - m_Descender <= 0) {  // no usable extents: an em box with the baseline at 0.8
        // An em of 1000 gives 800 and -200, so the height equals the em and cannot be 0.
        m_Ascender = m_UnitsPerEm * 4 / 5;
        m_Descender = m_Ascender - m_UnitsPerEm;
    }
}

FontFace::~FontFace() = default;

std::uint32_t FontFace::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Handles->font, character, &glyph) ? glyph : 0;
}

std::int32_t FontFace::Advance(std::uint32_t glyph) const {
    return hb_font_get_glyph_h_advance(m_Handles->font, glyph);
}

void FontFace::Shape(std::span<const char32_t> line, std::vector<FaceGlyph>& glyphs) const {
    glyphs.clear();
    if (line.empty()) return;
    hb_buffer_t* buffer = m_Handles->buffer;
    hb_buffer_clear_contents(buffer);
    const auto length = static_cast<int>(line.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(line.data()), length, 0, length);
    // Set before the guess, which fills in only unset properties; otherwise Arabic or Hebrew text
    // would be laid out right to left.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Keeps a base and its mark as separate clusters, so a glyph points back at its own character;
    // a ligature takes the lowest index of its characters.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Handles->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.reserve(count);
    // After shaping, codepoint holds a glyph index and no longer a character.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance, positions[i].x_offset,
                          positions[i].y_offset});
}

bool FontFace::Draw(std::uint32_t glyph, int pixelSize, bool bold, bool italic, GlyphBitmap& bitmap) const {
    FT_Face face = m_Handles->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Without hinting the shape matches the linear advances; without embedded bitmaps there is an
    // outline to slant and embolden.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (italic) FT_GlyphSlot_Oblique(slot);
    if (bold) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    const FT_Bitmap& source = slot->bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    // A space gives 0 by 0 here and still counts as drawn.
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int row = 0; row < bitmap.height; ++row) {
        // A negative pitch stores the rows from the bottom up.
        const int sourceRow = source.pitch >= 0 ? row : bitmap.height - 1 - row;
        const unsigned char* from = source.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(source.pitch);
        // Copied row by row, because the source pitch may include padding that coverage leaves
        // out.
        std::copy(from, from + bitmap.width, bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    }
    return true;
}

}  // namespace Engine
