#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/rendering/IMeshModifier.h"
#include "engine/rendering/UIVertex.h"

namespace Engine {
class Graphic;
class RectTransform;
class Text;
}  // namespace Engine

namespace VadevFramework {

class SuperCurvedController;

// Bends the mesh of the graphic on its object onto the cylinder of the
// curved canvas above it. At a rebuild of the graphic (ModifyMesh) it
// subdivides the quads (TesselationRequired: images into pieces no larger
// than the controller's tesselation size, vertically too when the element
// is turned against the canvas; text glyphs never) and moves every vertex
// onto the cylinder (CurvingRequired), keeping both vertex lists between
// rebuilds. Once per frame (LateUpdate) it looks for changes: size, colour
// or fill amount mean a new subdivision, a move in x or z or a turn of the
// up direction a new curving; a move along y alone means nothing. With
// either flag set it marks the graphic's vertices dirty, so a frame
// without changes rebuilds nothing. Without a controller above it, it
// disables itself at wake. Main thread only.
class SuperArculaVertexEffect : public Engine::MonoBehaviour, public Engine::IMeshModifier {
public:
    SuperArculaVertexEffect() = default;

    bool DoNotTesselate = false;

    void ModifyMesh(Engine::VertexHelper& vh) override;
    void SetDirty() { _tesselationRequired = true; }
    bool TesselationRequired() const { return _tesselationRequired; }
    void SetTesselationRequired(bool value) { _tesselationRequired = value; }
    bool CurvingRequired() const { return curvingRequired; }
    void SetCurvingRequired(bool value) { curvingRequired = value; }
    bool TransformMisaligned() const { return m_TransformMisaligned; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnGraphicDirty() { _tesselationRequired = true; }
    void CheckTextFontMaterial(const Engine::VertexHelper& vh);
    void TesselateGeometry(std::vector<Engine::UIVertex>& list);
    void ModifyQuad(std::vector<Engine::UIVertex>& out, const std::vector<Engine::UIVertex>& quads, size_t first,
                    glm::vec2 size);
    Engine::UIVertex TesselateQuad(float x, float y);
    Engine::UIVertex CurveVertex(Engine::UIVertex vertex, float angle, float radius, glm::vec2 canvasSize) const;
    void RefreshMatrices();
    void DetectChanges();
    glm::vec3 PositionInCanvas() const;
    glm::vec3 UpInCanvas() const;

    SuperCurvedController* _ctrl = nullptr;
    Engine::Graphic* myGraphic = nullptr;
    Engine::Text* myText = nullptr;
    Engine::RectTransform* _ctrlTrans = nullptr;
    Engine::RectTransform* _thisTrans = nullptr;
    bool _tesselationRequired = true;
    bool curvingRequired = true;
    bool m_TransformMisaligned = false;
    glm::mat4 CanvasToWorld{1.0f};
    glm::mat4 CanvasToLocal{1.0f};
    glm::mat4 MyToWorld{1.0f};
    glm::mat4 MyToLocal{1.0f};
    std::vector<Engine::UIVertex> m_tesselatedVerts;
    std::vector<Engine::UIVertex> m_curvedVerts;
    std::vector<Engine::UIVertex> m_scratch;
    std::array<Engine::UIVertex, 4> m_quad{};
    std::array<float, 4> m_weights{};
    glm::vec3 savedPos{0.0f};
    glm::vec3 savedUp{0.0f, 1.0f, 0.0f};
    glm::vec2 savedRectSize{0.0f};
    Engine::Color savedColor;
    glm::vec2 savedTextUV0{0.0f};
    float savedFill = 0;
};

}  // namespace VadevFramework
