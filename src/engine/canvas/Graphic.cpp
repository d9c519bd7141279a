/*
 * Builds the meshes of UI elements lazily and fades their tint. Enabling a graphic finds its
 * canvas, registers it there and marks it dirty; disabling undoes all of this. Marking puts the
 * graphic on a shared list, which RebuildDirtyGraphics works through, calling Rebuild to populate
 * the mesh, run the modifiers and store the result. The tint is kept apart from the vertices, so a
 * cross-fade needs no rebuild.
 */
#include "engine/canvas/Graphic.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GraphicRegistry.h"
#include "engine/canvas/RectTransform.h"
#include "engine/rendering/IMeshModifier.h"
#include "engine/rendering/VertexHelper.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// The graphics marked dirty since the last rebuild pass.
std::vector<Graphic*>& DirtyGraphics() {
    // Holds raw pointers, so a graphic must be taken off when it is disabled.
    static std::vector<Graphic*> dirty;
    return dirty;
}

// One scratch mesh for all graphics. Its contents last only until the next user clears it, so each
// user copies the stream out before returning.
VertexHelper& SharedVertexHelper() {
    static VertexHelper helper;
    return helper;
}

// Skips empty callbacks, which Tell would otherwise invoke, and ones already in the list.
void Add(std::vector<Graphic::DirtyCallback>& list, Graphic::DirtyCallback callback) {
    if (callback && std::ranges::find(list, callback) == list.end()) list.push_back(callback);
}

void Tell(const std::vector<Graphic::DirtyCallback>& list) {
    // By index: a callback may unregister itself.
    for (size_t i = 0; i < list.size(); ++i) list[i]();
}

}  // namespace

RectTransform* Graphic::rectTransform() const { return transform()->AsRectTransform(); }

void Graphic::SetColor(Color color) {
    if (color == m_Color) return;
    m_Color = color;
    SetVerticesDirty();
}

int Graphic::depth() const { return GraphicRegistry::DepthOf(this); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Done before the comparison below, so that a target differing only in an ignored alpha counts
    // as reached.
    if (!useAlpha) target.a = m_RendererColor.a;
    // The running fade stops even if the tint already equals the target; otherwise it would carry
    // the tint on to its old target.
    if (m_CrossFade) m_CrossFade->Kill();
    m_CrossFade.reset();
    if (target == m_RendererColor) return;
    if (duration <= 0 || !gameObject()->activeInHierarchy()) {
        m_RendererColor = target;
        return;
    }
    m_CrossFade = Tweens::To<Color>([this] { return m_RendererColor; }, [this](Color c) { m_RendererColor = c; },
                                    target, duration, this);
    m_CrossFade->SetEase(Ease::Linear).SetIgnoreTimeScale(ignoreTimeScale);
}

// Takes the other channels from the tint as it is now. Called halfway through a linear fade from
// white to black, it leaves the tint at mid grey and fades only the alpha.
void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(m_RendererColor.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

bool Graphic::Raycast(glm::vec2 /*sp*/, const Camera* /*eventCamera*/) const {
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        // Tested before ignoreParentGroups, so a group that ignores its parents can still refuse
        // the ray itself.
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) break;
    }
    return true;
}

void Graphic::OnEnable() {
    m_Canvas = GetComponentInParent<Canvas>();
    GraphicRegistry::RegisterGraphicForCanvas(m_Canvas, this);
    // Stays false without a canvas above; the graphic still gets a mesh, but its depth reads -1.
    m_Registered = m_Canvas != nullptr;
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    // Must come before m_Canvas is cleared, as the registry finds the entry by canvas.
    GraphicRegistry::UnregisterGraphicForCanvas(m_Canvas, this);
    m_Registered = false;
    m_Canvas = nullptr;
    m_Depth = -1;
    std::erase(DirtyGraphics(), this);
    m_VerticesDirty = false;
}

void Graphic::SetVerticesDirty() {
    // The flag keeps repeated calls from queuing the graphic again. The callbacks below run
    // regardless, even while the graphic is inactive or already dirty.
    if (!m_VerticesDirty && isActiveAndEnabled()) {
        m_VerticesDirty = true;
        DirtyGraphics().push_back(this);
    }
    Tell(m_OnDirtyVertices);
}

void Graphic::SetMaterialDirty() { Tell(m_OnDirtyMaterial); }

void Graphic::RegisterDirtyVerticesCallback(DirtyCallback callback) { Add(m_OnDirtyVertices, callback); }

void Graphic::UnregisterDirtyVerticesCallback(DirtyCallback callback) { std::erase(m_OnDirtyVertices, callback); }

void Graphic::RegisterDirtyMaterialCallback(DirtyCallback callback) { Add(m_OnDirtyMaterial, callback); }

void Graphic::UnregisterDirtyMaterialCallback(DirtyCallback callback) { std::erase(m_OnDirtyMaterial, callback); }

void Graphic::GetPopulatedStream(std::vector<UIVertex>& stream) {
    VertexHelper& vh = SharedVertexHelper();
    vh.Clear();
    OnPopulateMesh(vh);
    vh.GetUIVertexStream(stream);
}

void Graphic::Rebuild() {
    // Cleared first, so that a SetVerticesDirty made while the mesh is being built queues another
    // rebuild instead of being lost.
    m_VerticesDirty = false;
    VertexHelper& vh = SharedVertexHelper();
    vh.Clear();
    OnPopulateMesh(vh);
    GameObject* object = gameObject();
    // Modifiers run in component order, each working on the output of the one before. One that is
    // not a Behaviour has no enabled state and applies while alive.
    for (int i = 0; i < object->GetComponentCount(); ++i) {
        Component* component = object->GetComponentAtIndex(i);
        auto* modifier = dynamic_cast<IMeshModifier*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (modifier && component->IsAlive() && (!behaviour || behaviour->isActiveAndEnabled()))
            modifier->ModifyMesh(vh);
    }
    vh.GetUIVertexStream(m_MeshVertices);
}

void Graphic::RebuildDirtyGraphics() {
    // Those marked during the pass wait for the next one: each graphic is rebuilt once per frame.
    auto& dirty = DirtyGraphics();
    // Fixed before the loop: with three entries at the start and one added meanwhile, the first
    // three are handled and erased and the fourth stays. An entry whose flag is already clear was
    // rebuilt directly and is skipped.
    size_t count = dirty.size();
    for (size_t i = 0; i < count; ++i)
        if (dirty[i]->m_VerticesDirty) dirty[i]->Rebuild();
    dirty.erase(dirty.begin(), dirty.begin() + static_cast<std::ptrdiff_t>(count));
}

UIVertex Graphic::MakeVertex(glm::vec2 position, glm::vec2 uv) const {
    UIVertex vertex;
    vertex.position = {position, 0.0f};
    // Only the element's own colour is stored here; the tint is left out.
    vertex.color = m_Color;
    vertex.uv0 = {uv, 0.0f, 0.0f};
    return vertex;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rect = rectTransform();
    // The helper was cleared by the caller, so returning here leaves an empty mesh.
    if (!rect) return;
    Rect r = rect->rect();
    // Corners go from the minimum corner up the left side, across and down the right, with uv (0,
    // 0) at the minimum and (1, 1) at the maximum.
    vh.AddUIVertexQuad({MakeVertex({r.xMin(), r.yMin()}, {0, 0}), MakeVertex({r.xMin(), r.yMax()}, {0, 1}),
                        MakeVertex({r.xMax(), r.yMax()}, {1, 1}), MakeVertex({r.xMax(), r.yMin()}, {1, 0})});
}

}  // namespace Engine
