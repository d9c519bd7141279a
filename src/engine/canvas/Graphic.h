#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/rendering/UIVertex.h"

namespace Engine {

class Asset;
class Camera;
class Canvas;
class Material;
class RectTransform;
class Tween;
class VertexHelper;

// Base of the UI's visible elements (images, raw images, text labels). It
// keeps the element's colour and whether rays may hit it. A camera that
// renders draws its mesh with mainTexture(); the colour shown is color()
// times rendererColor(), the tint that the cross-fades move (the selectable
// controls' transitions use them). One cross-fade runs at a time; a new one
// replaces the running one. A cross-fade of no duration, or on an element
// not active in the hierarchy, takes effect at once; otherwise it moves
// linearly over the duration on the tween clock. Its object is meant to
// carry a RectTransform.
//
// While enabled and active, the graphic is registered with its canvas (the
// nearest at or above it when it was enabled; GraphicRegistry) and has a
// mesh: OnPopulateMesh builds it (a quad over the rectangle here), then
// every enabled mesh modifier on the object changes it (IMeshModifier). The
// mesh is rebuilt at the end of a frame in which SetVerticesDirty was
// called (FrameLoop), or by Rebuild; SetVerticesDirty and SetMaterialDirty
// tell their registered callbacks at once. Main thread only.
class Graphic : public MonoBehaviour {
public:
    using DirtyCallback = Delegate<void()>;

    Color color() const { return m_Color; }
    void SetColor(Color color);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Null when the object's transform is not a RectTransform.
    RectTransform* rectTransform() const;
    // The canvas it is registered with; null while not registered.
    Canvas* canvas() const { return m_Canvas; }
    // Its place in its canvas's drawing order; -1 while not registered.
    int depth() const;

    // White until a cross-fade changes it.
    Color rendererColor() const { return m_RendererColor; }
    // Fades the tint to `target`; with useAlpha false the tint's alpha is kept.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Whether a ray at screen point `sp` may stop at this element: false
    // under a canvas group that does not block raycasts.
    virtual bool Raycast(glm::vec2 sp, const Camera* eventCamera) const;

    void SetVerticesDirty();
    void SetMaterialDirty();
    // The material it is drawn with; null for the UI's default.
    const std::shared_ptr<Material>& material() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) {
        m_Material = std::move(material);
        SetMaterialDirty();
    }
    // The texture its mesh samples (a Texture2D or a RenderTexture); null
    // draws the mesh in its vertex colours alone.
    virtual const Asset* mainTexture() const { return nullptr; }
    bool verticesDirty() const { return m_VerticesDirty; }
    // Each callback once; removing an unknown one does nothing.
    void RegisterDirtyVerticesCallback(DirtyCallback callback);
    void UnregisterDirtyVerticesCallback(DirtyCallback callback);
    void RegisterDirtyMaterialCallback(DirtyCallback callback);
    void UnregisterDirtyMaterialCallback(DirtyCallback callback);

    // Builds the mesh now (populate, then the modifiers).
    void Rebuild();
    // The mesh of the last rebuild, as a triangle stream.
    const std::vector<UIVertex>& meshVertices() const { return m_MeshVertices; }
    // The freshly populated mesh before the modifiers, as a triangle stream
    // (what a modifier starts from).
    void GetPopulatedStream(std::vector<UIVertex>& stream);

    // Frame loop only: rebuilds every graphic marked dirty this frame.
    static void RebuildDirtyGraphics();

protected:
    Graphic() = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPopulateMesh(VertexHelper& vh);
    // A vertex at (x, y) of the rectangle with this graphic's colour and uv.
    UIVertex MakeVertex(glm::vec2 position, glm::vec2 uv) const;

private:
    friend class GraphicRegistry;

    Color m_Color = Color::white();
    Color m_RendererColor = Color::white();
    bool m_RaycastTarget = true;
    std::shared_ptr<Tween> m_CrossFade;
    std::shared_ptr<Material> m_Material;
    Canvas* m_Canvas = nullptr;
    bool m_Registered = false;
    int m_Depth = -1;
    bool m_VerticesDirty = false;
    std::vector<DirtyCallback> m_OnDirtyVertices;
    std::vector<DirtyCallback> m_OnDirtyMaterial;
    std::vector<UIVertex> m_MeshVertices;
};

}  // namespace Engine
