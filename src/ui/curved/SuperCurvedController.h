#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class RectTransform;
}  // namespace Engine

namespace VadevFramework {

// Bends the canvas on its object into a section of a vertical cylinder
// around the viewer: it holds the arc (Angle, degrees, over the canvas's
// full width; negative bends the other way), works out the cylinder's
// radius in canvas units and installs a mesh collider of the bent shape on
// its object. Canvas space is the local space of the canvas's rectangle (x
// right, y up, z away from the viewer). The radius is cached: it is worked
// out at Start and by Refresh, so a caller that changes Angle calls
// Refresh (and CreateCollider for the new shape). A zero angle or a zero
// width bends nothing. Angle, quality, segments and the collider switch
// are scene settings. Main thread only.
class SuperCurvedController : public Engine::MonoBehaviour {
public:
    SuperCurvedController() = default;

    float Angle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }
    float Radius() const { return _radius; }
    float Quality() const { return _quality; }
    void SetQuality(float quality) { _quality = quality; }
    bool ColliderAllowed() const { return m_Collider; }
    void SetColliderAllowed(bool allowed) { m_Collider = allowed; }
    int BaseCircleSegments() const { return _baseCircleSegments; }
    void SetBaseCircleSegments(int segments) { _baseCircleSegments = segments; }
    Engine::RectTransform* RectTrans();

    // Width over the arc in radians: 0 for a zero angle (or width); negative for a negative angle.
    float GetCyllinderRadiusInCanvasSpace();
    void Refresh() { _radius = GetCyllinderRadiusInCanvasSpace(); }
    void CreateCollider();
    // Enables the mesh collider, when there is one, exactly when `active` and the collider switch are both on.
    void EnableMeshCollider(bool active);
    // The strip through the rectangle's corners, bent (horizontal: along x).
    std::shared_ptr<Engine::Mesh> CreateCyllinderColliderMesh(bool vertical);
    // Gives the mesh to the object's mesh filter and mesh collider (each
    // added when missing: a second call reshapes the one collider) and
    // enables the collider.
    void SetupMeshColliderUsingMesh(std::shared_ptr<Engine::Mesh> mesh);
    // The largest size of one subdivided quad.
    glm::vec2 GetTesslationSize(bool modifiedByQuality);
    float GetSegmentsByAngle(float angle) const;
    Engine::MeshCollider* meshCollider() const { return mc.Get(); }

protected:
    void Start() override;

private:
    float _angle = 180;
    float _quality = 1;
    bool m_Collider = true;
    float _radius = 0;
    Engine::Ref<Engine::RectTransform> _rectTrans;
    int _baseCircleSegments = 16;
    Engine::Ref<Engine::MeshFilter> mf;
    Engine::Ref<Engine::MeshCollider> mc;
};

}  // namespace VadevFramework
