/*
 * Renders a mirrored view of the scene for each eye and passes the pictures to the surface's
 * material. OnEnable builds the camera and textures that OnRender needs, and OnDisable takes them
 * down again. On each draw OnRender derives the plane, the mirror matrix, the view and the clip
 * plane in that order, storing them in members that RenderObjectCamera reads, so the per-eye call
 * works only after those steps. A static flag shared by all surfaces stops the nested draws from
 * starting another reflection.
 */
#include "media/reflection/PlaneReflection.h"

#include <algorithm>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/assets/Material.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GL.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "framework/util/UniError.h"
#include "media/reflection/PlaneReflectionMath.h"

namespace Nimbo {
namespace {

constexpr int kReflectionSurfaceLayerBit = 0x10;  // layer 4, never reflected
constexpr int kReflectionDepthBits = 16;

// The material's names, made once: setting a property by them allocates nothing.
struct ReflectionShaderNames {
    std::string reflectionTex = "_ReflectionTex";
    std::string reflectionTexRight = "_ReflectionTexRight";
    std::string refAlpha = "_RefAlpha";
    std::string blur = "BLUR";
    std::string vrOn = "VRon";
};
const ReflectionShaderNames& ReflectionNames() {
    static const ReflectionShaderNames names;
    return names;
}

void SetReflectionKeyword(Engine::Material& material, const std::string& keyword, bool on) {
    if (on)
        material.EnableKeyword(keyword);
    else
        material.DisableKeyword(keyword);
}

// Clears the shared flag however the draw ends.
struct ReflectionRenderingScope {
    bool& flag;
    explicit ReflectionRenderingScope(bool& f) : flag(f) { flag = true; }
    ~ReflectionRenderingScope() { flag = false; }
    // A copy's destructor would clear the flag while the original draw was still running, so
    // copying is ruled out.
    ReflectionRenderingScope(const ReflectionRenderingScope&) = delete;
    ReflectionRenderingScope& operator=(const ReflectionRenderingScope&) = delete;
};

}  // namespace

// Values come in through the setters, so the resolution's lower bound and the layer mask's update
// of a live camera also hold for registered properties.
void PlaneReflection::RegistComponentType() {
    Engine::ComponentTypes::Register<PlaneReflection>("PlaneReflection")
        .Property("m_ReflectionTexResolution", &PlaneReflection::ReflectionTexResolution,
                  &PlaneReflection::SetReflectionTexResolution)
        .Property("m_Offset", &PlaneReflection::Offset, &PlaneReflection::SetOffset)
        .Property("m_ReflectionAlpha", &PlaneReflection::ReflectionAlpha, &PlaneReflection::SetReflectionAlpha)
        .Property("m_BlurredReflection", &PlaneReflection::BlurredReflection, &PlaneReflection::SetBlurredReflection)
        .Property("m_LayersToReflect", &PlaneReflection::LayersToReflect, &PlaneReflection::SetLayersToReflect);
}

// The textures exist only while the component is enabled. Before that the number is just stored,
// and MakeTextures picks it up in OnEnable. A request for 0 is stored as 1.
void PlaneReflection::SetReflectionTexResolution(int resolution) {
    resolution = std::max(resolution, 1);
    if (resolution == m_ReflectionTexResolution) return;
    m_ReflectionTexResolution = resolution;
    if (m_ReflectionTexture) MakeTextures();
}

// The mask is kept as given, so LayersToReflect returns what was set; layer 4 is removed only on
// the way to the camera. With -1 the camera draws every layer but 4. If no camera exists yet,
// OnEnable applies the same removal.
void PlaneReflection::SetLayersToReflect(int mask) {
    m_LayersToReflect = mask;
    if (Engine::Camera* camera = m_ReflectionCamera.Get()) camera->SetCullingMask(mask & ~kReflectionSurfaceLayerBit);
}

// The main camera and the material are looked up here and nowhere else, so a main camera that
// appears or changes later is taken up only at the next OnEnable. Without one, neither node nor
// textures are made and OnRender returns early.
void PlaneReflection::OnEnable() {
    Engine::Camera* main = Engine::Camera::main();
    m_MainCam = Engine::Ref<Engine::Camera>(main);
    const auto* renderer = GetComponent<Engine::Renderer>();
    m_Material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!main) {
        VadevFramework::UniError::Log("PlaneReflection", "OnEnable", "No main camera: nothing is reflected");
        return;
    }
    Engine::GameObject* node = Engine::GameObject::Create(std::to_string(GetInstanceID()));
    node->transform()->SetParent(main->transform(), false);
    node->transform()->SetLocalPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    node->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    auto* camera = node->AddComponent<Engine::Camera>();
    camera->SetEnabled(false);  // it renders only when asked
    camera->SetCullingMask(m_LayersToReflect & ~kReflectionSurfaceLayerBit);
    m_ReflectionCamera = Engine::Ref<Engine::Camera>(camera);
    MakeTextures();
}

// Clearing the reference and the textures makes OnRender return at its first checks until the next
// OnEnable.
void PlaneReflection::OnDisable() {
    DestroyTextures();
    if (Engine::Camera* camera = m_ReflectionCamera.Get()) Engine::Object::DestroyImmediate(camera->gameObject());
    m_ReflectionCamera = {};
}

void PlaneReflection::MakeTextures() {
    // Releasing the old pair first lets a resolution change call this on a running component
    // without leaving textures behind.
    DestroyTextures();
    for (auto* texture : {&m_ReflectionTexture, &m_ReflectionTextureRight}) {
        *texture = std::make_shared<Engine::RenderTexture>(m_ReflectionTexResolution, m_ReflectionTexResolution,
                                                           kReflectionDepthBits);
        (*texture)->SetIsPowerOfTwo(true);
    }
}

void PlaneReflection::DestroyTextures() {
    for (auto* texture : {&m_ReflectionTexture, &m_ReflectionTextureRight}) {
        // Destroy is called explicitly because reset drops only this component's share, and the
        // material has been handed the same pointers.
        if (*texture) (*texture)->Destroy();
        texture->reset();
    }
}

void PlaneReflection::OnRender() {
    // The reflection camera draws this surface too, and every other one.
    if (m_IsRendering) return;
    Engine::Camera* main = m_MainCam.Get();
    Engine::Camera* reflection = m_ReflectionCamera.Get();
    // Checked before the flag is raised: RenderObjectCamera uses the reflection camera and the
    // textures without testing them again.
    if (!main || !reflection || !m_ReflectionTexture) return;
    ReflectionRenderingScope rendering(m_IsRendering);

    m_Position = transform()->position();
    const glm::vec3 up = transform()->up();
    // Written as a negated comparison so that a NaN length is caught as well as a zero one.
    // Normalizing either would spread NaN into the plane and every matrix built from it.
    if (!(glm::length(up) > 1e-6f)) {
        if (!m_FaultLogged)
            VadevFramework::UniError::Log("PlaneReflection", "OnRender",
                                          "The surface has no up direction: the reflection keeps its last picture");
        m_FaultLogged = true;
        return;
    }
    m_Normal = glm::normalize(up);

    // Copied on each draw, so changes to the main camera show up in the reflection without any
    // notification.
    reflection->SetBackgroundColor(main->backgroundColor());
    reflection->SetFarClipPlane(main->farClipPlane());
    reflection->SetNearClipPlane(main->nearClipPlane());
    reflection->SetFieldOfView(main->fieldOfView());

    m_ReflectionPlane = PlaneReflectionMath::MirrorPlane(m_Position, m_Normal, m_Offset);
    m_ReflectionMatrix = PlaneReflectionMath::ReflectionMatrix(m_ReflectionPlane);
    m_OldPosition = main->transform()->position();
    m_EulerAngles = main->transform()->eulerAngles();
    // The product applies the mirror to a world point first and the main camera's view second, so
    // the reflection camera sees the mirrored world from the main camera's viewpoint.
    reflection->SetWorldToCameraMatrix(main->worldToCameraMatrix() * m_ReflectionMatrix);
    m_WorldToCameraMatrix = reflection->worldToCameraMatrix();
    // The clip plane must be expressed in the mirrored camera's space, so it is computed from the
    // view matrix just set, not from the main camera's.
    m_ClipPlane = PlaneReflectionMath::CameraSpacePlane(m_WorldToCameraMatrix, m_Position, m_Normal, m_Offset);

    using Eye = Engine::Camera::StereoscopicEye;
    // Both eyes share the view and clip plane computed above and differ only in projection and
    // target texture.
    RenderObjectCamera(main->GetStereoProjectionMatrix(Eye::Left), false);
    RenderObjectCamera(main->GetStereoProjectionMatrix(Eye::Right), true);

    // Without a material the pictures are still rendered and can be read through the texture
    // getters.
    if (!m_Material) return;
    m_Material->EnableKeyword(ReflectionNames().vrOn);
    m_Material->SetTexture(ReflectionNames().reflectionTex, m_ReflectionTexture);
    m_Material->SetFloat(ReflectionNames().refAlpha, m_ReflectionAlpha);
    // The right eye's picture is handed over only on Android; on other platforms the material
    // receives the left one alone.
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android)
        m_Material->SetTexture(ReflectionNames().reflectionTexRight, m_ReflectionTextureRight);
    SetReflectionKeyword(*m_Material, ReflectionNames().blur, m_BlurredReflection);
}

// Relies on OnRender having filled the clip plane, the mirror matrix and the main camera's
// position and angles for this draw. A rejected projection returns before any camera or culling
// state is touched.
void PlaneReflection::RenderObjectCamera(const glm::mat4& projection, bool right) {
    const std::optional<glm::mat4> oblique = PlaneReflectionMath::ObliqueProjection(projection, m_ClipPlane, m_Oblique);
    if (!oblique) {
        // Without its near plane on the mirror the picture would show what lies below it.
        if (!m_FaultLogged)
            VadevFramework::UniError::Log("PlaneReflection", "RenderObjectCamera",
                                          "The mirror's plane gives no near plane: the eye keeps its last picture");
        m_FaultLogged = true;
        return;
    }
    // Cleared only once a projection has been accepted, so a lasting fault in the up vector is
    // logged once, and a fault that returns after a good draw is logged again.
    m_FaultLogged = false;
    Engine::Camera* reflection = m_ReflectionCamera.Get();
    reflection->SetProjectionMatrix(*oblique);
    reflection->SetTargetTexture(right ? m_ReflectionTextureRight : m_ReflectionTexture);
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled and the back faces drawn. The setting is not tied to this camera, so it is switched
    // back after the render.
    Engine::GL::SetInvertCulling(true);
    Engine::Transform* moved = reflection->transform();
    // Places the node at the mirror image of the main camera's position: with the mirror at height
    // 0 and the camera at height 2, it goes to height -2.
    moved->SetPosition(glm::vec3(m_ReflectionMatrix * glm::vec4(m_OldPosition, 1)));
    moved->SetEulerAngles({0, m_EulerAngles.y, m_EulerAngles.z});
    reflection->Render();
    // Puts the node back at the main camera's position, where OnEnable placed it as a child.
    moved->SetPosition(m_OldPosition);
    Engine::GL::SetInvertCulling(false);
}

}  // namespace Nimbo
