#pragma once

#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace Engine

namespace Nimbo {

// Makes the flat surface it sits on mirror what stands above it, in stereo
// for the glasses. Each time a camera is about to draw the surface, it
// renders the scene from the main camera mirrored about the surface's plane
// (lifted by the offset along the surface's up vector) into one texture per
// eye, with the near plane on the mirror so that nothing below it shows,
// and hands the textures, the transparency ("_RefAlpha") and the switches
// "BLUR" and "VRon" to the first shared material of the surface's renderer.
//
// It owns a hidden, disabled camera under the main camera (named by this
// component's instance id) and the two square render textures, from
// OnEnable to OnDisable (and so to its destruction); a new resolution while
// it runs makes new textures. One flag for every surface keeps a
// reflection from being rendered while another one renders. The camera
// never draws layer 4, the layer the surfaces themselves lie on. Scenes
// place it (no screen makes one); its settings are the template's.
// Main thread only.
class PlaneReflection final : public Engine::MonoBehaviour {
public:
    PlaneReflection() = default;

    static void RegistComponentType();

    // The side of the textures in pixels (below 1: 1).
    int ReflectionTexResolution() const { return m_ReflectionTexResolution; }
    void SetReflectionTexResolution(int resolution);
    float Offset() const { return m_Offset; }
    void SetOffset(float offset) { m_Offset = offset; }
    float ReflectionAlpha() const { return m_ReflectionAlpha; }
    void SetReflectionAlpha(float alpha) { m_ReflectionAlpha = alpha; }
    bool BlurredReflection() const { return m_BlurredReflection; }
    void SetBlurredReflection(bool blurred) { m_BlurredReflection = blurred; }
    // Bit n: layer n is reflected (layer 4 never is).
    int LayersToReflect() const { return m_LayersToReflect; }
    void SetLayersToReflect(int mask);

    // Null while it is not enabled.
    Engine::Camera* ReflectionCamera() const { return m_ReflectionCamera.Get(); }
    const std::shared_ptr<Engine::RenderTexture>& ReflectionTexture() const { return m_ReflectionTexture; }
    const std::shared_ptr<Engine::RenderTexture>& ReflectionTextureRight() const { return m_ReflectionTextureRight; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWillRenderObject() override { OnRender(); }

    void OnRender();
    // One eye's picture through `projection`, into the right texture or the left one.
    void RenderObjectCamera(const glm::mat4& projection, bool right);
    void MakeTextures();
    void DestroyTextures();

    int m_ReflectionTexResolution = 2048;
    float m_Offset = 0;
    float m_ReflectionAlpha = 0.5f;
    bool m_BlurredReflection = false;
    int m_LayersToReflect = -1;

    Engine::Ref<Engine::Camera> m_ReflectionCamera;
    std::shared_ptr<Engine::RenderTexture> m_ReflectionTexture;
    std::shared_ptr<Engine::RenderTexture> m_ReflectionTextureRight;
    std::shared_ptr<Engine::Material> m_Material;
    Engine::Ref<Engine::Camera> m_MainCam;
    glm::mat4 m_ReflectionMatrix{1.0f};
    glm::vec4 m_ReflectionPlane{0.0f};
    glm::vec3 m_Position{0.0f};
    glm::vec3 m_Normal{0.0f};
    glm::vec4 m_Oblique{0.0f};
    glm::mat4 m_WorldToCameraMatrix{1.0f};
    glm::vec4 m_ClipPlane{0.0f};
    glm::vec3 m_OldPosition{0.0f};
    glm::vec3 m_EulerAngles{0.0f};
    // A fault already logged, until the next good draw: a flat up vector, a plane the projection cannot take.
    bool m_FaultLogged = false;

    static inline bool m_IsRendering = false;
};

}  // namespace Nimbo
