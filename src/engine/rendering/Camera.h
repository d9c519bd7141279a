#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/Color.h"
#include "engine/base/Ray.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class ImageEffectBase;
class RenderTexture;

// A perspective view of the scene from its object: it looks along the
// object's forward (+z) with the object's up, over the whole screen
// (Screen). Screen points are pixels from the bottom-left corner, with z the
// distance in front of the camera along its forward; viewport points are the
// same in parts of the screen (0..1). With a target texture the camera's
// screen is that texture: Render draws the scene into it (else into the
// screen, Screen's size), cleared to the background colour
// (docs/ARCHITECTURE.md tells what is drawn, in which order). The main
// camera is the first enabled camera, in enabling order, whose object is
// tagged "MainCamera". It draws the objects whose layer is in its culling
// mask. Its matrices follow its object and fields unless set: a set
// world-to-camera or projection matrix is drawn with until reset. Before it
// draws, Render calls OnWillRenderObject on the running behaviours of the
// objects whose renderers it draws (MonoBehaviour); such a hook may render
// another camera. Main thread only.
class Camera final : public MonoBehaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    enum class StereoscopicEye { Left, Right };

    Camera() = default;

    // Null when no enabled camera is tagged "MainCamera".
    static Camera* main();

    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    // The vertical field of view in degrees, kept in 1..179.
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float farClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_TargetTexture = std::move(texture); }
    Color backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    // Bit n set: objects on layer n are drawn; every bit is set unless changed.
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask) { m_CullingMask = mask; }
    bool Draws(int layer) const { return (static_cast<unsigned>(m_CullingMask) >> layer & 1u) != 0; }
    // Draws the scene once, now, into the target; false (nothing drawn)
    // without a graphics device. Enabled filters on the camera's object
    // (ImageEffectBase) draw the picture into the target.
    bool Render();

    // The target's size, or the screen's without one.
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen.
    float aspect() const;

    // From world space to the camera's (its position at 0, its forward +z).
    glm::mat4 worldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const glm::mat4& matrix) { m_WorldToCamera = matrix; }
    // Back to following the object.
    void ResetWorldToCameraMatrix() { m_WorldToCamera.reset(); }
    // From camera space to the device's clip space: the near plane at depth
    // -1, the far plane at 1, the screen's bottom-left corner at (-1, -1).
    glm::mat4 projectionMatrix() const;
    void SetProjectionMatrix(const glm::mat4& matrix) { m_Projection = matrix; }
    // Back to the field of view, aspect and clip planes.
    void ResetProjectionMatrix() { m_Projection.reset(); }
    // An eye's projection as the glasses' plug-in sets it; the camera's
    // projection for an eye it did not set.
    glm::mat4 GetStereoProjectionMatrix(StereoscopicEye eye) const;
    void SetStereoProjectionMatrix(StereoscopicEye eye, const glm::mat4& matrix);
    void ResetStereoProjectionMatrices() { m_StereoProjections = {}; }

    // A point behind the camera (or on its plane) gets z <= 0 and x, y as
    // its projection would give them mirrored; callers test z.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    // The world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // The ray from the camera's position through the screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    // Half the view's height and width at distance 1.
    glm::vec2 HalfExtent() const;
    void SendWillRenderObject();

    float m_Depth = 0;
    float m_FieldOfView = 60;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    Color m_BackgroundColor = Color::clear();
    int m_CullingMask = -1;
    std::optional<glm::mat4> m_WorldToCamera;
    std::optional<glm::mat4> m_Projection;
    std::array<std::optional<glm::mat4>, 2> m_StereoProjections;
    std::shared_ptr<RenderTexture> m_TargetTexture;
    // The scene's picture and the one between two filters, made at the
    // first filtered render and again when the size changes.
    std::array<std::shared_ptr<RenderTexture>, 2> m_EffectPictures;
    std::vector<ImageEffectBase*> m_Effects;  // this render's filters; kept to reuse its storage
};

}  // namespace Engine
