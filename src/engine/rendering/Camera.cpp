/*
 * Renders the scene from an object's point of view and converts points between world, screen and
 * viewport. Enabling and disabling keep a shared list of cameras, which the main camera is looked
 * up in. A render first runs the will-render hooks, then draws straight to the target, or through
 * intermediate pictures when the object has active filters. The matrices and the point conversions
 * share one half extent, derived from the field of view and the target's aspect.
 */
#include "engine/rendering/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/rendering/ImageEffectBase.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/gl/GlRenderer.h"

namespace Engine {
namespace {

// The enabled cameras in enabling order.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Whether the object has a renderer that draws.
bool HasActiveRenderer(const GameObject& object) {
    // One active renderer is enough; an object may hold others that are disabled.
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        const auto* renderer = dynamic_cast<const Renderer*>(object.GetComponentAtIndex(i));
        if (renderer && renderer->IsAlive() && renderer->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

// A camera that is disabled and enabled again moves to the end of the list, so another tagged
// camera may become the main one.
Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->gameObject()->tag() == kMainCameraTag) return camera;
    return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

// The limits keep the tangent in HalfExtent above zero and finite; the projection divides by it.
void Camera::SetFieldOfView(float degrees) { m_FieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::SendWillRenderObject() {
    // By index, over the behaviours there were at the start: a hook may add
    // behaviours (at the end) or render another camera, and nothing is
    // freed while a hook runs.
    const std::vector<MonoBehaviour*>& behaviours = World::Instance().behaviours();
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        MonoBehaviour* behaviour = behaviours[i];
        if (!behaviour->m_Running || (behaviour->m_EmptyHooks & MonoBehaviour::kWillRenderObjectHook)) continue;
        const GameObject& object = *behaviour->gameObject();
        if (Draws(object.layer()) && HasActiveRenderer(object)) behaviour->Call(&MonoBehaviour::OnWillRenderObject);
    }
}

bool Camera::Render() {
    SendWillRenderObject();
    // Collected after the hooks have run, so a filter that a hook enables or disables counts for
    // this very render.
    m_Effects.clear();
    GameObject* object = gameObject();
    for (int i = 0; i < object->GetComponentCount(); ++i)
        if (auto* effect = dynamic_cast<ImageEffectBase*>(object->GetComponentAtIndex(i)))
            if (effect->isActiveAndEnabled()) m_Effects.push_back(effect);
    if (m_Effects.empty()) return GlRenderer::Render(*this);

    // The scene goes into the first picture; each filter draws into the
    // next picture, the last one into the real target.
    const size_t pictures = std::min<size_t>(m_Effects.size(), 2);
    // One filter needs one picture; two or more take turns between two. The sizes are read while
    // the real target is still set, so the pictures match it.
    for (size_t i = 0; i < pictures; ++i) {
        auto& picture = m_EffectPictures[i];
        if (!picture || picture->width() != pixelWidth() || picture->height() != pixelHeight())
            picture = std::make_shared<RenderTexture>(pixelWidth(), pixelHeight(), 24);
    }
    // The renderer draws into the camera's target, so the first picture stands in for it during
    // the scene. Both have the same size, which leaves the aspect unchanged. The real target is
    // put back before the failure return and before the filters run.
    std::shared_ptr<RenderTexture> target = std::move(m_TargetTexture);
    m_TargetTexture = m_EffectPictures[0];
    const bool drawn = GlRenderer::Render(*this);
    m_TargetTexture = std::move(target);
    if (!drawn) return false;
    for (size_t i = 0; i < m_Effects.size(); ++i) {
        const bool last = i + 1 == m_Effects.size();
        // With three filters the path is picture 0 to 1, 1 to 0, then 0 to the real target, so a
        // filter never reads the picture it is given to draw into.
        m_Effects[i]->OnRenderImage(m_EffectPictures[i % 2].get(),
                                    last ? m_TargetTexture.get() : m_EffectPictures[(i + 1) % 2].get());
    }
    return true;
}

int Camera::pixelWidth() const { return m_TargetTexture ? m_TargetTexture->width() : Screen::width(); }

int Camera::pixelHeight() const { return m_TargetTexture ? m_TargetTexture->height() : Screen::height(); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec2 Camera::HalfExtent() const {
    // At 60 degrees the half height is tan(30°), about 0.577; with an aspect of 2 the half width
    // is about 1.155.
    float halfHeight = std::tan(glm::radians(m_FieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    if (m_WorldToCamera) return *m_WorldToCamera;
    const Transform* t = transform();
    // The inverse of the object's pose: the move to the origin applies first, then the opposite
    // rotation. The conjugate is the inverse for a unit quaternion. The object's scale is left
    // out.
    return glm::mat4_cast(glm::conjugate(t->rotation())) * glm::translate(glm::mat4(1.0f), -t->position());
}

glm::mat4 Camera::projectionMatrix() const {
    if (m_Projection) return *m_Projection;
    glm::vec2 half = HalfExtent();
    const float n = m_NearClipPlane, f = m_FarClipPlane;
    glm::mat4 m(0.0f);  // column-major: m[column][row]
    m[0][0] = 1 / half.x;
    m[1][1] = 1 / half.y;
    m[2][2] = (f + n) / (f - n);
    // Puts the camera-space z into w, so the later divide shrinks what is further along +z.
    m[2][3] = 1;
    // With near 1 and far 3 the two depth terms are 2 and -3: z 1 gives -1 / 1 = -1, and z 3 gives
    // 3 / 3 = 1. The planes must differ, or the divisor is zero.
    m[3][2] = -2 * f * n / (f - n);
    return m;
}

glm::mat4 Camera::GetStereoProjectionMatrix(StereoscopicEye eye) const {
    const auto& set = m_StereoProjections[eye == StereoscopicEye::Left ? 0 : 1];
    // The fallback is worked out at the call, so it follows later changes to the field of view or
    // clip planes.
    return set ? *set : projectionMatrix();
}

void Camera::SetStereoProjectionMatrix(StereoscopicEye eye, const glm::mat4& matrix) {
    m_StereoProjections[eye == StereoscopicEye::Left ? 0 : 1] = matrix;
}

// Works from the object's pose and the field of view; matrices set by hand play no part, here or
// in ScreenToWorldPoint. On an 800 by 600 target a point straight ahead lands at (400, 300).
glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const Transform* t = transform();
    glm::vec3 local = glm::conjugate(t->rotation()) * (world - t->position());
    glm::vec2 half = HalfExtent();
    float z = local.z;
    // On the camera's plane the projection is undefined; such a point is taken as the centre.
    glm::vec2 ndc = std::abs(z) > 1e-12f ? glm::vec2(local.x / (z * half.x), local.y / (z * half.y)) : glm::vec2(0.0f);
    return {(ndc.x + 1) * 0.5f * static_cast<float>(pixelWidth()),
            (ndc.y + 1) * 0.5f * static_cast<float>(pixelHeight()), z};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    glm::vec2 half = HalfExtent();
    glm::vec2 ndc{screen.x / static_cast<float>(pixelWidth()) * 2 - 1,
                  screen.y / static_cast<float>(pixelHeight()) * 2 - 1};
    // Undoes the perspective divide by multiplying with the distance; at distance 0 every screen
    // point gives the camera's own position.
    glm::vec3 local{ndc.x * half.x * screen.z, ndc.y * half.y * screen.z, screen.z};
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // Distance 1 keeps the through point apart from the origin, so the ray has a direction.
    glm::vec3 through = ScreenToWorldPoint({screen, 1.0f});
    glm::vec3 origin = transform()->position();
    return Ray(origin, through - origin);
}

}  // namespace Engine
