/*
 * Derives everything about the bend from the angle and the rectangle's width: the radius, the
 * collider mesh and the piece size for subdividing graphics. Start builds the collider and then
 * caches the radius; the mesh works out its own radius, so it does not depend on the cached one.
 */
#include "ui/curved/SuperCurvedController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas/RectTransform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "framework/util/ComponentExtensions.h"

namespace VadevFramework {

using namespace Engine;

RectTransform* SuperCurvedController::RectTrans() {
    if (!_rectTrans) _rectTrans = Ref<RectTransform>(transform()->AsRectTransform());
    return _rectTrans.Get();
}

float SuperCurvedController::GetCyllinderRadiusInCanvasSpace() {
    RectTransform* rect = RectTrans();
    if (_angle == 0 || !rect) return 0;
    // Arc length divided by arc: width 1000 at 180 degrees gives 1000 / 3.1416 = 318.3, and at
    // -180 degrees -318.3.
    return rect->rect().width / (_angle / 360 * 2 * std::numbers::pi_v<float>);
}

void SuperCurvedController::Start() {
    CreateCollider();
    Refresh();
}

void SuperCurvedController::CreateCollider() { SetupMeshColliderUsingMesh(CreateCyllinderColliderMesh(false)); }

void SuperCurvedController::EnableMeshCollider(bool active) {
    if (MeshCollider* collider = mc.Get()) collider->SetEnabled(active && m_Collider);
}

std::shared_ptr<Mesh> SuperCurvedController::CreateCyllinderColliderMesh(bool vertical) {
    auto mesh = std::make_shared<Mesh>();
    RectTransform* rect = RectTrans();
    if (!rect) return mesh;
    // Local corners: bottom-left, top-left, top-right, bottom-right.
    auto corners = rect->GetLocalCorners();
    glm::vec3 a = corners[1];
    glm::vec3 b = vertical ? corners[2] : corners[0];
    glm::vec3 c = vertical ? corners[0] : corners[2];
    glm::vec3 d = corners[3];
    // n counts vertex pairs, not quads. The defaults give 180 * 16 / 360 = 8 pairs, so 7 quads;
    // the minimum of 8 also keeps n - 1 from being zero.
    int n =
        std::max(8, static_cast<int>(std::lround(std::abs(_angle) * static_cast<float>(_baseCircleSegments) / 360)));
    std::vector<glm::vec3> vertices;
    for (int i = 0; i < n; ++i) {
        float t = std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f);
        vertices.push_back(glm::mix(a, c, t));
        vertices.push_back(glm::mix(b, d, t));
    }
    glm::vec2 size = rect->rect().size();
    float extent = vertical ? size.y : size.x;
    // A flat or empty rectangle keeps its straight strip, which also avoids dividing by a zero
    // extent.
    if (_angle != 0 && extent != 0) {
        float r = GetCyllinderRadiusInCanvasSpace();
        int axis = vertical ? 1 : 0;
        for (glm::vec3& v : vertices) {
            float theta = glm::radians(v[axis] / extent * _angle);
            v[axis] = r * std::sin(theta);
            v.z = v.z + r * std::cos(theta) - r;
        }
    }
    std::vector<int> triangles;
    for (int i = 0; i + 1 < n; ++i) {
        int k = 2 * i;
        // The vertex pairs run across the strip differently in the two cases, so the index orders
        // differ to make the triangles face the same way.
        if (vertical)
            triangles.insert(triangles.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        else
            triangles.insert(triangles.end(), {k + 2, k + 1, k, k + 2, k + 3, k + 1});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

void SuperCurvedController::SetupMeshColliderUsingMesh(std::shared_ptr<Mesh> mesh) {
    mf = Ref<MeshFilter>(ComponentExtensions::EnsureComponent<MeshFilter>(gameObject()));
    mc = Ref<MeshCollider>(ComponentExtensions::EnsureComponent<MeshCollider>(gameObject()));
    mf->SetSharedMesh(mesh);
    mc->SetSharedMesh(std::move(mesh));
    EnableMeshCollider(true);
}

glm::vec2 SuperCurvedController::GetTesslationSize(bool modifiedByQuality) {
    RectTransform* rect = RectTrans();
    glm::vec2 size = rect ? rect->rect().size() : glm::vec2(0.0f);
    // The clamp keeps the divisor above zero. Quality 2 halves the piece size: 93.75 becomes 46.9
    // for width 1000 at the default angle and segments.
    float q = modifiedByQuality ? std::clamp(_quality, 0.01f, 10.0f) : 1.0f;
    return size / GetSegmentsByAngle(_angle) / q;
}

float SuperCurvedController::GetSegmentsByAngle(float angle) const {
    float a = std::abs(angle);
    if (a <= 1) return 1;
    float segments = static_cast<float>(_baseCircleSegments);
    // Both ranges give half the base count at 90 degrees, so there is no jump. With 16 segments,
    // 45 degrees gives 4.08 and 180 degrees gives 10.67; the result is not rounded.
    if (a < 90) return ComponentExtensions::Remap(a, 0, 90, 0.01f, 0.5f) * segments;
    return ComponentExtensions::Remap(a, 90, 360, 0.5f, 1) * segments;
}

}  // namespace VadevFramework
