/*
 * Gives text labels measurements, shaped lines and glyph pictures, using FontFace for the font
 * file and GlyphAtlas for the texture. The mutable parts sit in State behind one mutex, needed
 * because threads share the font as const. A file that cannot be opened leaves the face null, and
 * the methods that need it check for that. Metrics come from FontFace in design units and are
 * scaled to pixels here.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

// Covers 0x00 to 0x1F and 0x7F to 0x9F; 0xA0, the no-break space, is an ordinary character.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }

bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

}  // namespace

// Scale and Advance read the face, so call them with the lock held and the face not null. The
// shaped vector is scratch space that keeps its capacity between calls to Shape.
struct Font::State {
    std::mutex mutex;
    std::unique_ptr<FontFace> face;  // null: the file could not be opened
    GlyphAtlas atlas;
    std::vector<FaceGlyph> shaped;
    std::vector<Delegate<void()>> onTextureChanged;

    float Scale(int size) const { return static_cast<float>(size) / static_cast<float>(face->unitsPerEm()); }
    // The advance of a glyph of `units` design units at the size and style.
    float Advance(std::int32_t units, int size, FontStyle style) const {
        // Zero stays zero in bold too, so a combining mark without an advance does not push the
        // pen on.
        if (units == 0) return 0;
        // Bold at size 48, 1024 units in an em of 2048: 24 pixels plus 48 / 24 gives 26.
        return static_cast<float>(units) * Scale(size) + (IsBold(style) ? static_cast<float>(size) / 24 : 0);
    }
};

Font::Font(std::string name, const std::string& path) : m_Name(std::move(name)), m_State(std::make_unique<State>()) {
    ErrorOr<std::unique_ptr<FontFace>> face = FontFace::Open(path);
    if (face)
        m_State->face = face.TakeValue();
    else
        Debug::LogError("Font \"" + m_Name + "\": cannot open \"" + path + "\" (" + face.error() +
                        "): its text measures nothing and draws nothing");
}

Font::~Font() = default;

const std::shared_ptr<const Font>& Font::Default() {
    static const std::shared_ptr<const Font> font = std::make_shared<const Font>(
        "WenQuanYi Micro Hei", Application::streamingAssetsPath() + "/" + kDefaultFontFile);
    return font;
}

bool Font::HasCharacter(char32_t character) const {
    if (IsControl(character)) return false;
    std::lock_guard lock(m_State->mutex);
    return m_State->face && m_State->face->GlyphOf(character) != 0;
}

bool Font::GetCharacterInfo(char32_t character, CharacterInfo& info, int size, FontStyle style) const {
    // Filled before the checks, so a false return leaves a zero advance and not an older result.
    info = CharacterInfo{character, size, style, 0};
    if (size <= 0 || IsControl(character)) return false;
    std::lock_guard lock(m_State->mutex);
    if (!m_State->face) return false;
    const std::uint32_t glyph = m_State->face->GlyphOf(character);
    if (glyph == 0) return false;
    info.advance = m_State->Advance(m_State->face->Advance(glyph), size, style);
    return true;
}

void Font::Shape(std::span<const char32_t> line, int size, FontStyle style, std::vector<ShapedGlyph>& glyphs) const {
    glyphs.clear();
    if (size <= 0) return;
    std::lock_guard lock(m_State->mutex);
    if (!m_State->face) return;
    m_State->face->Shape(line, m_State->shaped);
    const float scale = m_State->Scale(size);
    for (const FaceGlyph& shaped : m_State->shaped) {
        // The clamp keeps the index inside the line. An empty line yields no glyphs, so the
        // subtraction is not reached with size 0.
        const auto character = static_cast<int>(std::min<std::size_t>(shaped.cluster, line.size() - 1));
        if (shaped.glyph == 0 || IsControl(line[static_cast<std::size_t>(character)])) {
            // A missing or control character still gets an entry, with glyph 0 and no advance, so
            // it is not drawn as the font's missing-glyph box.
            glyphs.push_back({0, character, 0, {0, 0}});
            continue;
        }
        glyphs.push_back({shaped.glyph, character, m_State->Advance(shaped.advance, size, style),
                          glm::vec2(static_cast<float>(shaped.offsetX), static_cast<float>(shaped.offsetY)) * scale});
    }
}

float Font::Ascent(int size) const {
    std::lock_guard lock(m_State->mutex);
    if (!m_State->face) return static_cast<float>(size) * 0.8f;
    const FontFace& face = *m_State->face;
    // With ascender 1900 and descender -500, size 24 gives 24 * 1900 / 2400 = 19. FontFace keeps
    // the divisor above 0.
    return static_cast<float>(size) * static_cast<float>(face.ascender()) /
           static_cast<float>(face.ascender() - face.descender());
}

bool Font::RequestGlyph(std::uint32_t glyph, int pixelSize, FontStyle style, GlyphImage& image) const {
    std::vector<Delegate<void()>> told;
    bool found = false;
    {
        std::lock_guard lock(m_State->mutex);
        if (glyph == 0 || pixelSize < 1 || pixelSize > kMaxPixelSize || !m_State->face) return false;
        const int changes = m_State->atlas.changes();
        found = m_State->atlas.Request(*m_State->face, glyph, pixelSize, IsBold(style), IsItalic(style), image);
        // The list is copied under the lock and called after its release: the mutex is not
        // recursive, so a callback that used this font would otherwise deadlock. The change count
        // limits this to requests that altered the atlas.
        if (m_State->atlas.changes() != changes) told = m_State->onTextureChanged;
    }
    for (const Delegate<void()>& callback : told) callback();
    return found;
}

const Texture2D* Font::texture() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->atlas.texture().get();
}

int Font::glyphCount() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->atlas.glyphCount();
}

int Font::textureRebuilds() const {
    std::lock_guard lock(m_State->mutex);
    return m_State->atlas.rebuilds();
}

void Font::RegisterTextureChangedCallback(Delegate<void()> callback) const {
    std::lock_guard lock(m_State->mutex);
    auto& callbacks = m_State->onTextureChanged;
    if (std::find(callbacks.begin(), callbacks.end(), callback) == callbacks.end()) callbacks.push_back(callback);
}

void Font::UnregisterTextureChangedCallback(Delegate<void()> callback) const {
    std::lock_guard lock(m_State->mutex);
    std::erase(m_State->onTextureChanged, callback);
}

}  // namespace Engine
