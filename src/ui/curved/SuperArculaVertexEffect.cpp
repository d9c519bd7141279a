/*
 * Rewrites a graphic's mesh in two cached stages: the incoming triangles become flat quads in
 * m_tesselatedVerts, and these become bent vertices in m_curvedVerts, which are what leaves
 * ModifyMesh. One flag guards each stage, and redoing the first forces the second. LateUpdate
 * raises the flags by comparing the element with its saved state and asks the graphic for a
 * rebuild; ModifyMesh clears them. The geometry relies on the controller and the rectangles that
 * Awake looks up.
 */
#include "ui/curved/SuperArculaVertexEffect.h"

#include <cmath>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/rendering/VertexHelper.h"
#include "ui/curved/SuperCurvedController.h"

namespace VadevFramework {

using namespace Engine;

namespace {

constexpr size_t kVertexCapacity = 2048;
const glm::vec3 kUp{0, 1, 0};

float SquaredDistance(glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b); }

using Dirty = Graphic::DirtyCallback;

}  // namespace

void SuperArculaVertexEffect::Awake() {
    m_tesselatedVerts.reserve(kVertexCapacity);
    m_curvedVerts.reserve(kVertexCapacity);
    _ctrl = GetComponentInParent<SuperCurvedController>();
    myGraphic = GetComponent<Graphic>();
    myText = GetComponent<Text>();
    _thisTrans = transform()->AsRectTransform();
    _ctrlTrans = _ctrl ? _ctrl->RectTrans() : nullptr;
    // PositionInCanvas and UpInCanvas read both rectangles unchecked, so a missing one has to end
    // the wake before they are called.
    if (!_ctrl || !_thisTrans || !_ctrlTrans) {
        SetEnabled(false);
        return;
    }
    savedPos = PositionInCanvas();
    savedUp = UpInCanvas();
    if (myGraphic) savedColor = myGraphic->color();
    if (auto* image = dynamic_cast<Image*>(myGraphic)) savedFill = image->fillAmount();
}

void SuperArculaVertexEffect::OnEnable() {
    if (!myGraphic) return;
    myGraphic->RegisterDirtyMaterialCallback(Dirty::Bind<&SuperArculaVertexEffect::OnGraphicDirty>(this));
    // A dirty text has new glyph vertices, so the cached copy must be read again. OnDisable has to
    // bind the same method and object to take the callback off.
    if (myText) myText->RegisterDirtyVerticesCallback(Dirty::Bind<&SuperArculaVertexEffect::OnGraphicDirty>(this));
    myGraphic->SetVerticesDirty();
}

void SuperArculaVertexEffect::OnDisable() {
    if (!myGraphic) return;
    myGraphic->UnregisterDirtyMaterialCallback(Dirty::Bind<&SuperArculaVertexEffect::OnGraphicDirty>(this));
    if (myText) myText->UnregisterDirtyVerticesCallback(Dirty::Bind<&SuperArculaVertexEffect::OnGraphicDirty>(this));
}

glm::vec3 SuperArculaVertexEffect::PositionInCanvas() const {
    return _ctrlTrans->InverseTransformPoint(_thisTrans->position());
}

glm::vec3 SuperArculaVertexEffect::UpInCanvas() const {
    // Only rotations enter, the conjugate being the inverse of a unit quaternion, so the canvas's
    // scale cannot skew the direction. A zero vector cannot be normalized and counts as upright.
    glm::vec3 up = glm::conjugate(_ctrlTrans->rotation()) * _thisTrans->up();
    return glm::dot(up, up) > 0 ? glm::normalize(up) : kUp;
}

void SuperArculaVertexEffect::ModifyMesh(VertexHelper& vh) {
    if (!_ctrl || !isActiveAndEnabled()) return;
    CheckTextFontMaterial(vh);
    if (_tesselationRequired) {
        vh.GetUIVertexStream(m_tesselatedVerts);
        TesselateGeometry(m_tesselatedVerts);
        savedRectSize = _thisTrans->rect().size();
        _tesselationRequired = false;
        curvingRequired = true;
    }
    if (curvingRequired) {
        RefreshMatrices();
        float angle = _ctrl->Angle();
        float radius = _ctrl->Radius();
        glm::vec2 canvasSize = _ctrlTrans->rect().size();
        if (m_curvedVerts.size() != m_tesselatedVerts.size()) {
            m_curvedVerts.clear();
            for (const UIVertex& v : m_tesselatedVerts)
                m_curvedVerts.push_back(CurveVertex(v, angle, radius, canvasSize));
        } else {
            for (size_t i = 0; i < m_tesselatedVerts.size(); ++i)
                m_curvedVerts[i] = CurveVertex(m_tesselatedVerts[i], angle, radius, canvasSize);
        }
        curvingRequired = false;
    }
    // The incoming mesh is replaced by the cached vertices even when neither flag was set, so a
    // rebuild for another reason repeats no geometry work.
    vh.Clear();
    if (m_curvedVerts.size() % 4 == 0) {
        for (size_t i = 0; i < m_curvedVerts.size(); i += 4)
            vh.AddUIVertexQuad({m_curvedVerts[i], m_curvedVerts[i + 1], m_curvedVerts[i + 2], m_curvedVerts[i + 3]});
    } else {
        vh.AddUIVertexTriangleStream(m_curvedVerts);
    }
}

// The first vertex's texture coordinate stands for the whole text: once it shifts by 0.00001 or
// more, the cached copy counts as stale. ModifyMesh calls this before it tests the flag, so the
// same rebuild reads the new stream.
void SuperArculaVertexEffect::CheckTextFontMaterial(const VertexHelper& vh) {
    if (!myText || vh.vertices().empty()) return;
    glm::vec2 uv = glm::vec2(vh.vertices().front().uv0);
    if (glm::dot(uv - savedTextUV0, uv - savedTextUV0) < 1e-10f) return;
    savedTextUV0 = uv;
    _tesselationRequired = true;
}

void SuperArculaVertexEffect::TesselateGeometry(std::vector<UIVertex>& list) {
    // The squared limit 0.01 is a distance of 0.1 between unit vectors, a tilt of about 5.7
    // degrees. DetectChanges uses the same limit; if the two differed, a turn across it could keep
    // the old rows.
    m_TransformMisaligned = SquaredDistance(savedUp, kUp) > 0.01f;
    // A stream that is not whole quads stays the triangles it is (curved,
    // not subdivided); its count is then odd, so it goes back as triangles.
    if (list.size() % 6 != 0) return;
    // Triangles to quads: each pair (0, 1, 2) (2, 3, 0) gives the quad 0, 1, 2, 3.
    m_scratch.clear();
    // Element 3 repeats corner 2 and element 5 repeats corner 0, so corner 3 sits at offset 4.
    for (size_t i = 0; i + 5 < list.size(); i += 6)
        m_scratch.insert(m_scratch.end(), {list[i], list[i + 1], list[i + 2], list[i + 4]});
    list.swap(m_scratch);
    if (myText || DoNotTesselate) return;
    glm::vec2 size = _ctrl->GetTesslationSize(true);
    // A canvas without a usable width (0, or not finite) gives no piece size:
    // the quads are curved whole.
    const auto usable = [](float extent) { return std::isfinite(extent) && extent > 0; };
    if (!usable(size.x) || (m_TransformMisaligned && !usable(size.y))) return;
    // The swap above left the triangle stream in m_scratch. The pieces need a list of their own,
    // as ModifyQuad reads the quads while it appends.
    m_scratch.clear();
    for (size_t first = 0; first + 3 < list.size(); first += 4) ModifyQuad(m_scratch, list, first, size);
    list.swap(m_scratch);
}

void SuperArculaVertexEffect::ModifyQuad(std::vector<UIVertex>& out, const std::vector<UIVertex>& quads, size_t first,
                                         glm::vec2 size) {
    for (size_t i = 0; i < 4; ++i) m_quad[i] = quads[first + i];
    glm::vec3 horizontal = m_quad[2].position - m_quad[1].position;
    glm::vec3 vertical = m_quad[1].position - m_quad[0].position;
    auto* image = dynamic_cast<Image*>(myGraphic);
    if (image && image->type() == ImageType::Filled) {
        glm::vec3 bottom = m_quad[3].position - m_quad[0].position;
        glm::vec3 right = m_quad[2].position - m_quad[3].position;
        // A filled image can have opposite edges of unequal length; the larger of each pair sets
        // the piece count.
        if (!(horizontal.x > bottom.x)) horizontal = bottom;
        if (!(vertical.y > right.y)) vertical = right;
    }
    float horizontalLength = glm::length(horizontal);
    // A quad without width adds no vertices and so drops out of the mesh.
    if (horizontalLength == 0) return;
    // The bend runs along canvas x only, so an upright element needs a single row; in a tilted one
    // the vertical edge also runs partly along x.
    int rows =
        m_TransformMisaligned ? static_cast<int>(std::ceil(glm::length(vertical) / std::max(0.0001f, size.y))) : 1;
    // Rounding up keeps pieces within size.x: an edge of 250 with a size of 93.75 gives 2.67, so 3
    // columns of about 83.3.
    int columns = static_cast<int>(std::ceil(horizontalLength / std::max(0.0001f, size.x)));
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    for (int j = 0; j < rows; ++j) {
        // A shared border comes from the same division on both sides, (j + 1) / rows here and j /
        // rows in the next row, so neighbouring pieces meet exactly.
        float y0 = static_cast<float>(j) / static_cast<float>(rows);
        float y1 = static_cast<float>(j + 1) / static_cast<float>(rows);
        for (int i = 0; i < columns; ++i) {
            float x0 = static_cast<float>(i) / static_cast<float>(columns);
            float x1 = static_cast<float>(i + 1) / static_cast<float>(columns);
            out.push_back(TesselateQuad(x0, y0));
            out.push_back(TesselateQuad(x0, y1));
            out.push_back(TesselateQuad(x1, y1));
            out.push_back(TesselateQuad(x1, y0));
        }
    }
}

UIVertex SuperArculaVertexEffect::TesselateQuad(float x, float y) {
    // Bilinear weights of the corners (0, 0), (0, 1), (1, 1) and (1, 0), with sum 1. At x = 0.25,
    // y = 0 they are 0.75, 0, 0 and 0.25.
    m_weights = {(1 - x) * (1 - y), (1 - x) * y, x * y, x * (1 - y)};
    // Whatever is not blended below, such as the colour, is taken from corner 0.
    UIVertex vertex = m_quad[0];
    vertex.position = glm::vec3(0.0f);
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};
    for (size_t i = 0; i < 4; ++i) {
        vertex.position += m_quad[i].position * m_weights[i];
        uv0 += glm::vec2(m_quad[i].uv0) * m_weights[i];
        uv1 += glm::vec2(m_quad[i].uv1) * m_weights[i];
    }
    vertex.uv0 = {uv0, 0.0f, 0.0f};
    vertex.uv1 = {uv1, 0.0f, 0.0f};
    return vertex;
}

// CurveVertex reads these four members, so they are renewed before each curving pass; old ones
// would bend the element for its former place.
void SuperArculaVertexEffect::RefreshMatrices() {
    CanvasToWorld = _ctrlTrans->localToWorldMatrix();
    CanvasToLocal = _ctrlTrans->worldToLocalMatrix();
    MyToWorld = _thisTrans->localToWorldMatrix();
    MyToLocal = _thisTrans->worldToLocalMatrix();
}

UIVertex SuperArculaVertexEffect::CurveVertex(UIVertex vertex, float angle, float radius, glm::vec2 canvasSize) const {
    // A flat canvas (no angle, no width, or not started: no radius) bends nothing.
    if (angle == 0 || canvasSize.x == 0 || radius == 0) return vertex;
    glm::vec3 p = glm::vec3(CanvasToLocal * (MyToWorld * glm::vec4(vertex.position, 1.0f)));
    // Canvas x becomes an arc: with width 1000, angle 180 and radius 318.3, x = 250 at z = 0 gives
    // 45 degrees and bends to x = 225.1, z = -93.2.
    float theta = glm::radians(p.x / canvasSize.x * angle);
    float r = radius + p.z;
    // The z term equals r * cos(theta) - radius, so elements at different depths lie on cylinders
    // around one axis at z = -radius, the one the raycaster measures from.
    glm::vec3 bent{r * std::sin(theta), p.y, p.z + r * std::cos(theta) - r};
    vertex.position = glm::vec3(MyToLocal * (CanvasToWorld * glm::vec4(bent, 1.0f)));
    return vertex;
}

void SuperArculaVertexEffect::LateUpdate() {
    // While a subdivision is pending the comparison is skipped; differences not yet saved are
    // found in a later frame.
    if (!_tesselationRequired) DetectChanges();
    if (myGraphic && (_tesselationRequired || curvingRequired)) myGraphic->SetVerticesDirty();
}

void SuperArculaVertexEffect::DetectChanges() {
    glm::vec2 size = _thisTrans->rect().size();
    auto* image = dynamic_cast<Image*>(myGraphic);
    // One kind of change is handled per call. The size is not saved here but in ModifyMesh, once
    // the new subdivision is made.
    if (glm::dot(size - savedRectSize, size - savedRectSize) >= 1e-10f) {
        _tesselationRequired = true;
    } else if (myGraphic && !(myGraphic->color() == savedColor)) {
        savedColor = myGraphic->color();
        _tesselationRequired = true;
    } else if (image && image->fillAmount() != savedFill) {
        savedFill = image->fillAmount();
        _tesselationRequired = true;
        image->SetVerticesDirty();
        return;
    }
    if (_tesselationRequired || curvingRequired) return;
    glm::vec3 position = PositionInCanvas();
    // savedPos moves on only when a change counts, so slow drift adds up until it passes 0.1
    // units.
    if (SquaredDistance(position, savedPos) > 0.01f) {
        float dx = position.x - savedPos.x;
        float dz = position.z - savedPos.z;
        if (dx * dx > 0.00001f || dz * dz > 0.00001f) {
            savedPos = position;
            curvingRequired = true;
        }
    }
    glm::vec3 up = UpInCanvas();
    if (SquaredDistance(up, savedUp) > 0.0001f) {
        bool nowAligned = SquaredDistance(up, kUp) <= 0.01f;
        bool wasAligned = SquaredDistance(savedUp, kUp) <= 0.01f;
        // Crossing the tilt limit changes whether rows are needed, so curving the old pieces again
        // would not be enough.
        if (nowAligned != wasAligned) _tesselationRequired = true;
        savedUp = up;
        curvingRequired = true;
    }
}

}  // namespace VadevFramework
