/*
 * Turns the image's sprite, type and fill state into textured quads. The setters here store a
 * changed value and mark the vertices dirty; OnPopulateMesh later builds the mesh from whatever
 * the fields then hold. It takes texture coordinates from SpriteUvRect and hands a sliced image
 * that has a sprite to PopulateSliced.
 */
#include "engine/canvas/Image.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/canvas/RectTransform.h"
#include "engine/rendering/VertexHelper.h"

namespace Engine {

// Compares pointers, so setting the same sprite object again after changing its contents does not
// rebuild the mesh.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_OverrideSprite) return;
    m_OverrideSprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(ImageType type) {
    if (type == m_Type) return;
    m_Type = type;
    SetVerticesDirty();
}

// Clamped before the comparison, so 1.5 on an image already at 1 changes nothing and costs no
// rebuild.
void Image::SetFillAmount(float amount) {
    float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped == m_FillAmount) return;
    m_FillAmount = clamped;
    SetVerticesDirty();
}

Rect Image::SpriteUvRect() const {
    const Sprite* shown = activeSprite().get();
    // A texture asset of another type casts to null and gets the whole 0..1 range, as a missing
    // sprite does.
    const auto* texture = shown ? dynamic_cast<const Texture*>(shown->texture().get()) : nullptr;
    if (!texture || texture->width() < 1 || texture->height() < 1) return {0, 0, 1, 1};
    Rect region = shown->rect();
    if (region.width <= 0 || region.height <= 0) return {0, 0, 1, 1};
    const glm::vec2 size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Pixels over texture size: in a 200 by 100 texture, a region at (50, 0) sized 100 by 50 gives
    // u 0.25..0.75 and v 0..0.5.
    return Rect::MinMax(region.min() / size, region.max() / size);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect r = rect->rect();
    // A sliced image without a sprite has no border to read and falls through to the single quad
    // below.
    if (m_Type == ImageType::Sliced && activeSprite()) {
        PopulateSliced(vh, r);
        return;
    }
    const Rect uv = SpriteUvRect();
    glm::vec2 low = r.min();
    glm::vec2 high = r.max();
    glm::vec2 share{1, 1};
    const bool linear = m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical;
    if (m_Type == ImageType::Filled && linear) {
        if (m_FillAmount <= 0) return;
        int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        // Position and texture share are cut alike, so the sprite is cropped, not squeezed: from x
        // -50 to 50 at 0.25, the quad ends at -25 and samples the first quarter of the u range.
        high[axis] = low[axis] + (high[axis] - low[axis]) * m_FillAmount;
        share[axis] = m_FillAmount;
    }
    const glm::vec2 uvLow = uv.min();
    const glm::vec2 uvHigh = uv.min() + uv.size() * share;
    vh.AddUIVertexQuad({MakeVertex(low, uvLow), MakeVertex({low.x, high.y}, {uvLow.x, uvHigh.y}),
                        MakeVertex(high, uvHigh), MakeVertex({high.x, low.y}, {uvHigh.x, uvLow.y})});
}

// Needs an active sprite, which it dereferences unchecked; OnPopulateMesh tests for one first.
void Image::PopulateSliced(VertexHelper& vh, const Rect& r) const {
    const Sprite& shown = *activeSprite();
    const Rect uv = SpriteUvRect();
    const glm::vec4 border = shown.border();  // left, bottom, right, top, in pixels
    const glm::vec2 region = shown.rect().size();
    // Edges in the rectangle: the border's pixels, shrunk alike where both do not fit.
    glm::vec2 lowEdge{border.x, border.y};
    glm::vec2 highEdge{border.z, border.w};
    bool shrunk[2] = {false, false};
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = lowEdge[axis] + highEdge[axis];
        const float room = r.size()[axis];
        // Borders of 30 and 10 in a room of 20 are scaled by 0.5 to 15 and 5. The test for a
        // positive sum keeps the division from zero when there is no border.
        if (sum > room && sum > 0) {
            lowEdge[axis] *= room / sum;
            highEdge[axis] *= room / sum;
            shrunk[axis] = true;
        }
    }
    float xs[4] = {r.xMin(), r.xMin() + lowEdge.x, r.xMax() - highEdge.x, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + lowEdge.y, r.yMax() - highEdge.y, r.yMax()};
    // Shrunk edges meet: no middle, not even a sliver of rounding.
    if (shrunk[0]) xs[2] = xs[1];
    if (shrunk[1]) ys[2] = ys[1];
    // Maps a pixel offset inside the sprite's region to a texture coordinate. It is given the
    // unshrunk border, so a shrunk edge still shows its full border art, only smaller. A region
    // without size yields the low edge instead of a division by zero.
    auto uvAt = [&](int axis, float pixels) {
        return region[axis] > 0 ? uv.min()[axis] + uv.size()[axis] * pixels / region[axis] : uv.min()[axis];
    };
    const float us[4] = {uv.xMin(), uvAt(0, border.x), uvAt(0, region.x - border.z), uv.xMax()};
    const float vs[4] = {uv.yMin(), uvAt(1, border.y), uvAt(1, region.y - border.w), uv.yMax()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cells without area add no quad: a sprite with no border ends up with the middle one
            // alone.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            vh.AddUIVertexQuad({MakeVertex({xs[i], ys[j]}, {us[i], vs[j]}),
                                MakeVertex({xs[i], ys[j + 1]}, {us[i], vs[j + 1]}),
                                MakeVertex({xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}),
                                MakeVertex({xs[i + 1], ys[j]}, {us[i + 1], vs[j]})});
        }
}

}  // namespace Engine
