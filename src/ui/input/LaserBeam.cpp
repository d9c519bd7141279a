/*
 * Draws the pointer's beam and ring and animates the ring's size. Pointer events set targets,
 * namely the distance and the inner and outer ring angles, and lengthen or shorten the beam at
 * once. Each Update then eases the current diameters towards those targets and writes them, scaled
 * by distance, to the dot's material. A tap pulse takes over the ring targets until it has run
 * out. Awake looks up the child objects; where one is absent, the steps that need it are skipped.
 */
#include "ui/input/LaserBeam.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "ui/input/InteractiveCaculator.h"

namespace VadevFramework {

using namespace Engine;

namespace {

// Made once: setting a parameter each frame allocates nothing.
const std::string& InnerDiameterParam() {
    static const std::string name = "_InnerDiameter";
    return name;
}
const std::string& OuterDiameterParam() {
    static const std::string name = "_OuterDiameter";
    return name;
}
const std::string& DistanceParam() {
    static const std::string name = "_DistanceInMeters";
    return name;
}

// The width at distance 1 of a ring spanning this angle in degrees. For 0.25 it is about 0.00436,
// which SetMaterialParams scales to about 0.087 at distance 20.
float DiameterOf(float degrees) { return 2 * std::tan(degrees * std::numbers::pi_v<float> / 180 * 0.5f); }

float Lerp(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.0f, 1.0f); }

}  // namespace

void LaserBeam::Awake() {
    m_LaserBeamTrans = transform();
    m_LaserBeamDot = Ref<Transform>(m_LaserBeamTrans->Find(kDotName));
    if (Transform* beam = m_LaserBeamTrans->Find(kBeamName))
        m_RayRenderer = Ref<LineRenderer>(beam->gameObject()->GetComponent<LineRenderer>());
    if (Transform* dot = m_LaserBeamDot.Get()) {
        m_DotRenderer = Ref<MeshRenderer>(dot->gameObject()->GetComponent<MeshRenderer>());
        if (MeshRenderer* renderer = m_DotRenderer.Get()) {
            // Called before sharedMaterial is read, so m_Mat is whatever material the renderer
            // holds after this call; keep the order.
            renderer->material();
            m_Mat = renderer->sharedMaterial();
        }
    }
    // Only the targets start at the resting size. The current diameters start at 0, so the ring
    // grows into view over the first frames.
    m_Inner = m_InnerWidth;
    m_Outer = m_OuterWidth;
    m_Dis = m_MaxDis;
    DrawRay(m_MaxDis);
}

void LaserBeam::Start() {
    if (MeshRenderer* renderer = m_DotRenderer.Get()) renderer->SetSortingOrder(m_SortingOrder);
    BuildReticleMesh();
}

void LaserBeam::Update() { UpdateDiameters(); }

void LaserBeam::BuildReticleMesh() {
    Transform* dot = m_LaserBeamDot.Get();
    // Fewer than one segment would make the angle below divide by zero.
    if (!dot || m_Segments < 1) return;
    auto* holder = dot->gameObject()->GetComponent<MeshFilter>();
    if (!holder) holder = dot->gameObject()->AddComponent<MeshFilter>();
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> vertices;
    // Runs one step past the last segment: the final pair repeats the first position to close the
    // ring. The two vertices of a pair share x and y and differ only in z, 0 or 1. With 20
    // segments there are 42 vertices.
    for (int i = 0; i <= m_Segments; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(m_Segments) * 2 * std::numbers::pi_v<float>;
        vertices.emplace_back(std::sin(a), std::cos(a), 0.0f);
        vertices.emplace_back(std::sin(a), std::cos(a), 1.0f);
    }
    std::vector<int> triangles;
    for (int j = 0; j < m_Segments; ++j) {
        int n = 2 * j;
        // Two triangles join pair j to pair j + 1; for j = 0 they are 1, 0, 2 and 1, 2, 3.
        triangles.insert(triangles.end(), {n + 1, n, n + 2, n + 1, n + 2, n + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    holder->SetSharedMesh(std::move(mesh));
}

void LaserBeam::DrawRay(float length) {
    LineRenderer* beam = m_RayRenderer.Get();
    if (!beam) return;
    Transform* t = beam->transform();
    glm::vec3 scale = t->localScale();
    // An unchanged length skips the widths too, so new width settings show only with the next
    // change of length.
    if (scale.z == length) return;
    t->SetLocalScale({scale.x, scale.y, length});
    beam->SetStartWidth(m_LaserStartWidth);
    beam->SetEndWidth(m_LaserEndWidth);
}

void LaserBeam::LerpDiameters(float factor) {
    m_InnerDiameter = Lerp(m_InnerDiameter, DiameterOf(m_Inner), factor);
    m_OuterDiameter = Lerp(m_OuterDiameter, DiameterOf(m_Outer), factor);
}

void LaserBeam::SetMaterialParams() {
    if (!m_Mat) return;
    m_Mat->SetFloat(InnerDiameterParam(), m_Dis * m_InnerDiameter);
    m_Mat->SetFloat(OuterDiameterParam(), m_Dis * m_OuterDiameter);
    m_Mat->SetFloat(DistanceParam(), m_Dis);
}

void LaserBeam::UpdateDiameters() {
    // Keeps the targets from falling below the resting widths, even if those settings are raised
    // while running.
    m_Inner = std::max(m_Inner, m_InnerWidth);
    m_Outer = std::max(m_Outer, m_OuterWidth);
    if (!m_ClickAnim) {
        LerpDiameters(Time::unscaledDeltaTime() * m_ChangeSpeed);
        SetMaterialParams();
        return;
    }
    if (m_ClickAnimTurns == 0) {
        m_Inner = m_InnerWidth + m_TotalWidth;
        m_Outer = m_TotalWidth + m_OuterWidth;
        // The factor is the bare speed, not scaled by frame time. At the default 8 it clamps to 1,
        // so the ring jumps straight to its widened size, 0.3 inner and 0.55 outer, in this one
        // frame.
        LerpDiameters(m_ChangeSpeed);
        SetMaterialParams();
        m_AnimDeltaTime = Time::realtimeSinceStartup();
        m_ClickAnimTurns = 1;
        return;
    }
    // Later pulse frames ease back to the resting size and overwrite any hover targets; these
    // return with the next FollowHit after the pulse.
    m_Inner = m_InnerWidth;
    m_Outer = m_OuterWidth;
    LerpDiameters(Time::unscaledDeltaTime() * m_ChangeSpeed);
    SetMaterialParams();
    // With the default speed of 8 the pulse ends 0.1875 seconds after the jump.
    if (Time::realtimeSinceStartup() - m_AnimDeltaTime >= 1.5f / m_ChangeSpeed) {
        m_ClickAnimTurns = 0;
        m_AnimDeltaTime = 0;
        m_ClickAnim = false;
    }
}

// The hit is measured along the object's own z axis, so m_Dis is in local units. With a z scale of
// 2 and no scaled parent, a hit 6 world units ahead gives 3, and Distance turns it back into 6. A
// null interactive object leaves the ring at its resting size.
void LaserBeam::FollowHit(const RaycastResult& hit, GameObject* interactive) {
    float along = m_LaserBeamTrans->InverseTransformPoint(hit.worldPosition).z;
    DrawRay(along);
    m_Dis = along;
    bool grown = InteractiveCaculator::IsInteractive(interactive);
    m_Inner = m_InnerWidth + (grown ? m_TotalWidth : 0);
    m_Outer = m_OuterWidth + (grown ? m_TotalWidth : 0);
}

void LaserBeam::OnPointerEnter(RaycastResult hit, GameObject* interactive) { FollowHit(hit, interactive); }

void LaserBeam::OnPointerHover(RaycastResult hit, GameObject* interactive) { FollowHit(hit, interactive); }

void LaserBeam::OnPointerExit(GameObject* /*previous*/) {
    // The beam keeps the last distance instead of returning to m_MaxDis; only the ring targets are
    // reset.
    DrawRay(m_Dis);
    m_Inner = m_InnerWidth;
    m_Outer = m_OuterWidth;
}

void LaserBeam::SetDistance(float distance) {
    m_Dis = distance;
    DrawRay(distance);
}

float LaserBeam::Distance() const { return m_Dis * m_LaserBeamTrans->localScale().z; }

glm::vec3 LaserBeam::DotWorldPos() const {
    return m_LaserBeamTrans->position() + m_LaserBeamTrans->forward() * Distance();
}

GameObject* LaserBeam::RayObj() const {
    LineRenderer* beam = m_RayRenderer.Get();
    return beam ? beam->gameObject() : nullptr;
}

GameObject* LaserBeam::DotObj() const {
    Transform* dot = m_LaserBeamDot.Get();
    return dot ? dot->gameObject() : nullptr;
}

void LaserBeam::SetDisplayActive(bool active) { gameObject()->SetActive(active); }

// Switches only the renderer, unlike SetDisplayActive, which switches the whole object.
void LaserBeam::SetDotActive(bool active) {
    if (MeshRenderer* renderer = m_DotRenderer.Get()) renderer->SetEnabled(active);
}

void LaserBeam::SetRayActive(bool active) {
    if (LineRenderer* beam = m_RayRenderer.Get()) beam->SetEnabled(active);
}

}  // namespace VadevFramework
