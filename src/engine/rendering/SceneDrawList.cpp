/*
 * Turns what one camera sees into a flat list of vertices, matrices and draw commands. Build
 * clears the last result, lets Collect sort the live objects into world items, camera canvases and
 * overlays, and then appends commands list by list, so command order is drawing order. Vertices
 * are stored in world space, and a command names its range of them. Canvases also keep a stack of
 * open masks, which AddGraphic pushes to and CloseMasksNotAbove pops from; it must be empty again
 * before the next canvas starts.
 */
#include "engine/rendering/SceneDrawList.h"

#include <algorithm>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/GraphicRegistry.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SortingLayer.h"

namespace Engine {
namespace {

// The values also break ties in Earlier: at equal layer and order, meshes come first, then skinned
// meshes, canvases and lines.
enum ItemKind { kMesh = 0, kSkinnedMesh = 1, kCanvas = 2, kLine = 3 };

// Made once: looking a property up allocates nothing.
const std::string& Named(int which) {
    static const std::string names[] = {
        "_MainTex", "_Color", "_Type", "_InnerDiameter", "_OuterDiameter", "_DistanceInMeters", "_EmissionColor"};
    return names[which];
}
// These index the array in Named, so both lists must keep the same order: kDistance is 5 and picks
// "_DistanceInMeters".
enum PropertyName { kMainTex, kColor, kType, kInnerDiameter, kOuterDiameter, kDistance, kEmissionColor };
// The shader of pictures with transparent parts: drawn without writing depth.
constexpr std::string_view kTransparentShader = "Unlit/Transparent";

// The sequence is an object's index in the world's list and so is unique, which makes the result
// of std::sort the same each time although it is not stable.
bool Earlier(const auto& a, const auto& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.sequence < b.sequence;
}

// Clamps, then rounds to nearest: 0.25 gives 63.75 + 0.5, cut to 64.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void SetColor(DrawVertex& vertex, const Color& color) {
    vertex.color[0] = ToByte(color.r);
    vertex.color[1] = ToByte(color.g);
    vertex.color[2] = ToByte(color.b);
    vertex.color[3] = ToByte(color.a);
}

// The product of the alphas of the enabled canvas groups over `t`, up to
// one that ignores its parents.
float GroupAlpha(const Transform* t) {
    float alpha = 1;
    for (; t; t = t->parent()) {
        const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha();
        // Checked after the multiplication, so the group's own alpha still counts: 0.5 on such a
        // group under a 0.2 parent gives 0.5, not 0.1.
        if (group->ignoreParentGroups()) break;
    }
    return alpha;
}

// Starts at the parent, so a transform is not above itself.
bool IsAbove(const Transform* ancestor, const Transform* t) {
    for (t = t ? t->parent() : nullptr; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Null both for no asset and for an asset that is not a Texture; callers that must tell these
// apart test the asset as well.
const Texture* TextureOf(const Asset* asset) { return dynamic_cast<const Texture*>(asset); }

Color MaterialColor(const Material* material) {
    if (!material || !material->HasProperty(Named(kColor))) return Color::white();
    glm::vec4 c = material->GetColor(Named(kColor));
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Scale in x and y, offset in z and w: for type 3, v runs from 0.5 to 1 instead of 0 to 1.
glm::vec4 UvTransformOf(const Material* material) {
    if (!material || !material->HasProperty(Named(kType))) return {1, 1, 0, 0};
    switch (static_cast<int>(material->GetFloat(Named(kType)))) {
        case 2: return {0.5f, 1, 0, 0};     // side by side: the left eye's half
        case 3: return {1, 0.5f, 0, 0.5f};  // top and bottom: the upper half
        default: return {1, 1, 0, 0};
    }
}

void SceneDrawList::Build(const Camera& camera, int width, int height) {
    // At least 1, so the fallback rectangle in PixelMatrixFor never leads to a division by zero.
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
    m_Vertices.clear();
    m_Commands.clear();
    m_Matrices.clear();
    // Entry 0 is the camera's own matrix, which world-space canvases pass as their index;
    // PixelMatrixFor appends the others after it.
    m_Matrices.push_back(camera.projectionMatrix() * camera.worldToCameraMatrix());
    Collect(camera);
    for (const Item& item : m_World) {
        switch (item.kind) {
            case kMesh: AddMesh(*static_cast<const MeshRenderer*>(item.object)); break;
            case kSkinnedMesh: AddSkinnedMesh(*static_cast<const SkinnedMeshRenderer*>(item.object)); break;
            case kCanvas: AddCanvas(*static_cast<const Canvas*>(item.object), 0); break;
            case kLine: AddLine(*static_cast<const LineRenderer*>(item.object), camera); break;
        }
    }
    // Camera canvases come before overlays, so overlays end up on top. A nested canvas is placed
    // by its root's rectangle, not its own.
    for (const std::vector<Item>* list : {&m_CameraCanvases, &m_Overlays})
        for (const Item& item : *list) {
            const auto& canvas = *static_cast<const Canvas*>(item.object);
            AddCanvas(canvas, PixelMatrixFor(*canvas.rootCanvas()));
        }
}

void SceneDrawList::Collect(const Camera& camera) {
    m_World.clear();
    m_CameraCanvases.clear();
    m_Overlays.clear();
    // Overlays belong to the screen, so a camera that draws into a texture leaves them out.
    const bool toScreen = camera.targetTexture() == nullptr;
    const std::vector<Object*>& objects = World::Instance().objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (!object->IsAlive()) continue;
        const int sequence = static_cast<int>(i);
        if (auto* canvas = dynamic_cast<Canvas*>(object)) {
            if (!canvas->isActiveAndEnabled() || GraphicRegistry::GetGraphicsForCanvas(canvas).empty()) continue;
            const Canvas* root = canvas->rootCanvas();
            // A nested canvas sorts by its own layer and order, while the render mode and camera
            // come from its root.
            const Item item{SortingLayer::GetLayerValueFromID(canvas->sortingLayerID()), canvas->sortingOrder(),
                            kCanvas, sequence, canvas};
            const bool seenHere = root->worldCamera() == &camera;
            const bool inMask = camera.Draws(canvas->gameObject()->layer());
            switch (root->renderMode()) {
                case RenderMode::WorldSpace:
                    if (inMask) m_World.push_back(item);
                    break;
                case RenderMode::ScreenSpaceCamera:
                    // Without its camera a camera-space canvas is drawn as an overlay.
                    if (seenHere) {
                        if (inMask) m_CameraCanvases.push_back(item);
                    } else if (!root->worldCamera() && toScreen) {
                        // The camera's layer mask is not consulted for overlays, here or in the
                        // overlay case below.
                        m_Overlays.push_back(item);
                    }
                    break;
                case RenderMode::ScreenSpaceOverlay:
                    if (toScreen) m_Overlays.push_back(item);
                    break;
            }
        } else if (auto* mesh = dynamic_cast<MeshRenderer*>(object)) {
            // Mesh, skinned and line renderers are entered with layer value 0, which is compared
            // with the sorting layer values of world-space canvases.
            if (mesh->isActiveAndEnabled() && camera.Draws(mesh->gameObject()->layer()))
                m_World.push_back({0, mesh->sortingOrder(), kMesh, sequence, mesh});
        } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(object)) {
            if (skinned->isActiveAndEnabled() && camera.Draws(skinned->gameObject()->layer()))
                m_World.push_back({0, skinned->sortingOrder(), kSkinnedMesh, sequence, skinned});
        } else if (auto* line = dynamic_cast<LineRenderer*>(object)) {
            if (line->isActiveAndEnabled() && camera.Draws(line->gameObject()->layer()))
                m_World.push_back({0, line->sortingOrder(), kLine, sequence, line});
        }
    }
    for (auto* list : {&m_World, &m_CameraCanvases, &m_Overlays})
        std::sort(list->begin(), list->end(), [](const Item& a, const Item& b) { return Earlier(a, b); });
}

// Appends the matrix that stretches the root canvas's rectangle over the whole target and returns
// its index. A missing or empty rectangle is replaced by one of the target's size, centred on the
// origin.
int SceneDrawList::PixelMatrixFor(const Canvas& root) {
    const RectTransform* rect = root.transform()->AsRectTransform();
    Rect area = rect ? rect->rect() : Rect{};
    if (area.width <= 0 || area.height <= 0)
        area = {-m_Width / 2.0f, -m_Height / 2.0f, static_cast<float>(m_Width), static_cast<float>(m_Height)};
    // The canvas's rectangle over the whole target.
    glm::mat4 m(1.0f);
    // Maps the rectangle's edges to -1 and 1. With x -960 and width 1920 the scale is 2/1920 and
    // the shift -1 + 1 = 0, so -960 lands on -1 and 960 on 1.
    m[0][0] = 2 / area.width;
    m[1][1] = 2 / area.height;
    m[3][0] = -1 - area.x * m[0][0];
    m[3][1] = -1 - area.y * m[1][1];
    // The vertices are already in world space, so they are first taken back into the root's space.
    m_Matrices.push_back(m * root.transform()->worldToLocalMatrix());
    return static_cast<int>(m_Matrices.size()) - 1;
}

void SceneDrawList::AddCanvas(const Canvas& canvas, int matrix) {
    const std::vector<Graphic*>& registered = GraphicRegistry::GetGraphicsForCanvas(&canvas);
    // Sorts a copy, leaving the registry's list in its own order. Masking relies on a mask's
    // graphic coming before the graphics beneath it.
    m_Graphics.assign(registered.begin(), registered.end());
    std::sort(m_Graphics.begin(), m_Graphics.end(), [](const Graphic* a, const Graphic* b) {
        return GraphicRegistry::RefreshedDepthOf(a) < GraphicRegistry::RefreshedDepthOf(b);
    });
    m_Masks.clear();
    for (const Graphic* graphic : m_Graphics) {
        if (!graphic->isActiveAndEnabled()) continue;
        // Must run before the graphic is added, as its stencil level is the number of masks still
        // open.
        CloseMasksNotAbove(graphic->transform());
        const Mask* mask = graphic->GetComponent<Mask>();
        // A mask counts only when it is enabled and this graphic is the one that gives it its
        // shape; otherwise the graphic is drawn as an ordinary one.
        if (mask && (!mask->MaskEnabled() || mask->graphic() != graphic)) mask = nullptr;
        AddGraphic(*graphic, graphic->transform()->localToWorldMatrix(), matrix, mask);
    }
    // Null closes every mask left, so none reaches into the next canvas.
    CloseMasksNotAbove(nullptr);
}

// Pops from the innermost mask outwards until one is above `transform`. With B open inside A, a
// graphic under A alone closes B and keeps A.
void SceneDrawList::CloseMasksNotAbove(const Transform* transform) {
    while (!m_Masks.empty() && (!transform || !IsAbove(m_Masks.back().transform, transform))) {
        // Draws the mask's own vertices a second time to undo its stencil. For a single mask the
        // push has level 0, its content level 1 and this pop level 1 again.
        DrawCommand pop = m_Masks.back().shape;
        pop.pass = DrawPass::MaskPop;
        pop.stencilLevel = static_cast<int>(m_Masks.size());
        pop.colorWrite = false;
        m_Commands.push_back(pop);
        m_Masks.pop_back();
    }
}

void SceneDrawList::AddGraphic(const Graphic& graphic, const glm::mat4& toWorld, int matrix, const Mask* mask) {
    const std::vector<UIVertex>& mesh = graphic.meshVertices();
    if (mesh.empty()) return;
    const Asset* asset = graphic.mainTexture();
    const Texture* texture = TextureOf(asset);
    if (asset && !texture) return;  // a texture of a kind the device cannot sample
    const Color tint = graphic.rendererColor().WithAlpha(graphic.rendererColor().a * GroupAlpha(graphic.transform()));
    // A fully transparent graphic is skipped unless it is a mask, whose shape is still needed in
    // the stencil.
    if (tint.a <= 0 && !mask) return;
    DrawCommand command;
    command.texture = texture;
    command.uvTransform = UvTransformOf(graphic.material().get());
    command.matrix = matrix;
    command.first = static_cast<int>(m_Vertices.size());
    command.count = static_cast<int>(mesh.size());
    command.stencilLevel = static_cast<int>(m_Masks.size());
    for (const UIVertex& v : mesh) {
        DrawVertex& out = m_Vertices.emplace_back();
        // Moved to world space here, so all graphics of a canvas can share one matrix.
        out.position = glm::vec3(toWorld * glm::vec4(v.position, 1.0f));
        out.uv = {v.uv0.x, v.uv0.y};
        SetColor(out, v.color * tint);
    }
    if (mask) {
        command.pass = DrawPass::MaskPush;
        // A hidden or transparent mask graphic still shapes the stencil but leaves the colours
        // alone.
        command.colorWrite = mask->showMaskGraphic() && tint.a > 0;
        m_Commands.push_back(command);
        // Pushed after the command took its level, so only later graphics count this mask as open.
        m_Masks.push_back({graphic.transform(), command});
        return;
    }
    m_Commands.push_back(command);
}

// Draws the triangles of all sub-meshes as one command with the material of slot 0. A texture that
// cannot be sampled leaves the mesh untextured instead of skipping it.
void SceneDrawList::AddMesh(const MeshRenderer& renderer) {
    const auto* filter = renderer.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh || mesh->triangles().empty()) return;
    const Material* material = renderer.sharedMaterial().get();
    const Texture* texture = material ? TextureOf(material->GetTexture(Named(kMainTex)).get()) : nullptr;
    const Color color = MaterialColor(material);
    const glm::mat4 toWorld = renderer.transform()->localToWorldMatrix();
    // The pointer's reticle: a ring whose inner (z 0) and outer (z 1) edges
    // are scaled by the material's diameters, at its distance.
    const bool reticle = material && material->HasProperty(Named(kDistance));
    const float inner = reticle ? material->GetFloat(Named(kInnerDiameter)) : 0;
    const float outer = reticle ? material->GetFloat(Named(kOuterDiameter)) : 0;
    const float distance = reticle ? material->GetFloat(Named(kDistance)) : 0;
    const std::vector<glm::vec3>& positions = mesh->vertices();
    const std::vector<glm::vec2>& uv = mesh->uv();
    // Coordinates are used only when there is one pair per vertex; this also keeps the lookup by
    // index below within range.
    const bool hasUv = uv.size() == positions.size();
    DrawCommand command;
    command.texture = texture;
    command.uvTransform = UvTransformOf(material);
    command.first = static_cast<int>(m_Vertices.size());
    command.depthTest = true;
    command.depthWrite = !reticle;
    // Indices are expanded into separate vertices: a quad of 4 vertices and 2 triangles adds 6.
    for (int index : mesh->triangles()) {
        glm::vec3 p = positions[static_cast<size_t>(index)];
        if (reticle) {
            // Blends between the diameters by z: with inner 2, outer 3 and z 0.5 the scale is 2.5,
            // so x 1 becomes 2.5. The old z is then replaced by the distance.
            const float scale = inner + (outer - inner) * p.z;
            p = {p.x * scale, p.y * scale, distance};
        }
        DrawVertex& out = m_Vertices.emplace_back();
        out.position = glm::vec3(toWorld * glm::vec4(p, 1.0f));
        out.uv = hasUv ? uv[static_cast<size_t>(index)] : glm::vec2(0.0f);
        SetColor(out, color);
    }
    command.count = static_cast<int>(m_Vertices.size()) - command.first;
    m_Commands.push_back(command);
}

void SceneDrawList::AddSkinnedMesh(const SkinnedMeshRenderer& renderer) {
    const Mesh* mesh = renderer.sharedMesh().get();
    if (!mesh || mesh->triangles().empty()) return;
    // The baked positions are already in world space, so no object matrix is applied below. The
    // buffer is a member, overwritten for each renderer.
    renderer.BakeWorldVertices(m_Skinned);
    const std::vector<glm::vec2>& uv = mesh->uv();
    const bool hasUv = uv.size() == m_Skinned.size();
    for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh) {
        // Null for a sub-mesh beyond the renderer's slots too, so such a sub-mesh is left out.
        const Material* material = renderer.SlotMaterial(subMesh);
        const std::vector<int>& triangles = mesh->GetTriangles(subMesh);
        if (!material || triangles.empty()) continue;  // a slot without a material draws nothing
        const Asset* asset = material->GetTexture(Named(kMainTex)).get();
        const Texture* texture = TextureOf(asset);
        if (asset && !texture) continue;
        DrawCommand command;
        command.texture = texture;
        command.uvTransform = UvTransformOf(material);
        command.first = static_cast<int>(m_Vertices.size());
        command.depthTest = true;
        command.depthWrite = material->shader() != kTransparentShader;
        const glm::vec4 emission = material->GetColor(Named(kEmissionColor));
        // Alpha acts as the strength: (1, 0.5, 0) with alpha 0.5 adds (0.5, 0.25, 0).
        command.emission = glm::vec3(emission) * emission.a;
        const Color color = MaterialColor(material);
        for (int index : triangles) {
            DrawVertex& out = m_Vertices.emplace_back();
            out.position = m_Skinned[static_cast<size_t>(index)];
            out.uv = hasUv ? uv[static_cast<size_t>(index)] : glm::vec2(0.0f);
            SetColor(out, color);
        }
        command.count = static_cast<int>(m_Vertices.size()) - command.first;
        m_Commands.push_back(command);
    }
}

// Draws a flat strip from the object's origin to its local z = 1, so the transform's scale sets
// the length.
void SceneDrawList::AddLine(const LineRenderer& renderer, const Camera& camera) {
    const Material* material = renderer.sharedMaterial().get();
    const glm::mat4 toWorld = renderer.transform()->localToWorldMatrix();
    const glm::vec3 start = glm::vec3(toWorld * glm::vec4(0, 0, 0, 1));
    const glm::vec3 end = glm::vec3(toWorld * glm::vec4(0, 0, 1, 1));
    const glm::vec3 along = end - start;
    // At right angles to both the line and the view from its middle, which turns the strip's flat
    // side to the camera.
    glm::vec3 side = glm::cross(along, camera.transform()->position() - (start + end) * 0.5f);
    const float length = glm::length(side);
    // A line of no length, or one pointing straight at the camera, has no such direction; leaving
    // here also avoids dividing by zero.
    if (glm::length(along) <= 0 || length <= 0) return;
    side /= length;  // across the line, facing the camera
    // Half the width goes to each side: a start width of 0.2 puts the corners 0.1 from the axis.
    const glm::vec3 a = side * (renderer.startWidth() * 0.5f);
    const glm::vec3 b = side * (renderer.endWidth() * 0.5f);
    // Two triangles sharing the diagonal from start - a to end + b. The coordinates below must
    // keep this order: u runs along the line, v across it.
    const glm::vec3 corners[6] = {start - a, start + a, end + b, end + b, end - b, start - a};
    const glm::vec2 uvs[6] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawCommand command;
    command.texture = material ? TextureOf(material->GetTexture(Named(kMainTex)).get()) : nullptr;
    command.first = static_cast<int>(m_Vertices.size());
    command.count = 6;
    command.depthTest = true;
    const Color color = MaterialColor(material);
    for (int i = 0; i < 6; ++i) {
        DrawVertex& out = m_Vertices.emplace_back();
        out.position = corners[i];
        out.uv = uvs[i];
        SetColor(out, color);
    }
    m_Commands.push_back(command);
}

}  // namespace Engine
