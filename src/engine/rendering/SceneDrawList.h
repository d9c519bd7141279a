#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class LineRenderer;
class Mask;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class Texture;
class Transform;

// One vertex as the device draws it: in the space of its command's matrix,
// with its colour already tinted.
struct DrawVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::uint8_t color[4];
};

// How a command touches the stencil that masks keep: Draw tests it equal to
// stencilLevel; MaskPush draws a mask's shape, raising the stencil from
// stencilLevel by one where it covers; MaskPop lowers it back.
enum class DrawPass : std::uint8_t { Draw, MaskPush, MaskPop };

struct DrawCommand {
    const Texture* texture = nullptr;   // null: the vertex colours alone
    glm::vec4 uvTransform{1, 1, 0, 0};  // uv * xy + zw, before the device's row order
    int matrix = 0;                     // index into SceneDrawList::matrices()
    int first = 0;                      // vertex range
    int count = 0;
    DrawPass pass = DrawPass::Draw;
    int stencilLevel = 0;
    bool colorWrite = true;    // false: a hidden mask graphic
    bool depthTest = false;    // meshes and lines test depth
    bool depthWrite = false;   // meshes write it
    glm::vec3 emission{0.0f};  // added to the colour after the texture and tint (a material's "_EmissionColor")
};

// What one camera sees, in drawing order, as vertices and commands (no
// device calls: GlRenderer draws it). The order: first the world (mesh
// renderers, skinned mesh renderers, world-space canvases and line
// renderers, by sorting layer value, then order in layer, then meshes
// before skinned meshes before canvases before lines, then creation order), then the screen-space canvases seen through this
// camera, then, for a camera drawing to the screen, the overlay canvases
// (both by sorting layer value, order, creation order). The world and the
// camera's canvases are those on layers in the camera's culling mask; the
// overlays are not the camera's and always drawn. Inside a canvas the
// graphics go by depth (hierarchy order). A graphic's vertices are its
// mesh as its modifiers left it, moved by its object's world matrix, tinted
// by rendererColor and the canvas groups over it. A skinned mesh is placed
// by its bones on the CPU each time it is drawn (SkinnedMeshRenderer) and
// drawn one command per sub-mesh with its slot's material: its main
// texture, tinted by "_Color", "_EmissionColor" (times its alpha) added;
// the "Unlit/Transparent" shader's pictures test depth without writing it;
// a slot without a material draws nothing. The lists keep their
// storage from build to build: building a frame again allocates nothing.
// Main thread only.
class SceneDrawList {
public:
    // `width` x `height`: the target's size in pixels.
    void Build(const Camera& camera, int width, int height);

    const std::vector<DrawVertex>& vertices() const { return m_Vertices; }
    const std::vector<DrawCommand>& commands() const { return m_Commands; }
    const std::vector<glm::mat4>& matrices() const { return m_Matrices; }

private:
    struct Item {
        int layer;
        int order;
        int kind;  // 0 mesh, 1 skinned mesh, 2 canvas, 3 line
        int sequence;
        const void* object;
    };
    struct OpenMask {
        const Transform* transform;
        DrawCommand shape;
    };

    void Collect(const Camera& camera);
    void AddCanvas(const Canvas& canvas, int matrix);
    void AddGraphic(const Graphic& graphic, const glm::mat4& toMatrixSpace, int matrix, const Mask* mask);
    void CloseMasksNotAbove(const Transform* transform);
    void AddMesh(const MeshRenderer& renderer);
    void AddSkinnedMesh(const SkinnedMeshRenderer& renderer);
    void AddLine(const LineRenderer& renderer, const Camera& camera);
    // A pixel-space matrix for a screen-space canvas over the whole target.
    int PixelMatrixFor(const Canvas& root);

    int m_Width = 1;
    int m_Height = 1;
    std::vector<Item> m_World;
    std::vector<Item> m_CameraCanvases;
    std::vector<Item> m_Overlays;
    std::vector<const Graphic*> m_Graphics;
    std::vector<OpenMask> m_Masks;
    std::vector<DrawVertex> m_Vertices;
    std::vector<DrawCommand> m_Commands;
    std::vector<glm::mat4> m_Matrices;
    std::vector<glm::vec3> m_Skinned;  // the skinned mesh being added, in world space
};

// The texture-coordinate transform a material's "_Type" asks for: 2 takes
// the left half of a side-by-side picture, 3 the top half of a top-bottom
// one; anything else the whole picture.
glm::vec4 UvTransformOf(const Material* material);

}  // namespace Engine
