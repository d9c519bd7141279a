/*
 * Prepares the sphere surfaces and gives access to all three by screen type. MakeSphere fills a
 * template node and returns the renderer to keep in half or full; the other methods work on
 * whichever references are set and skip the rest.
 */
#include "media/video/ScreenSurfaces.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/MeshFilter.h"
#include "media/video/ScreenSphereMesh.h"

namespace Nimbo {

Engine::Ref<Engine::MeshRenderer> ScreenSurfaces::MakeSphere(Engine::Transform* node, float degrees,
                                                             const std::shared_ptr<Engine::Material>& material) {
    if (!node) return {};
    Engine::GameObject* object = node->gameObject();
    auto* filter = object->GetComponent<Engine::MeshFilter>();
    // Components already on the node are reused, so a second call replaces the mesh and material
    // instead of adding more components.
    if (!filter) filter = object->AddComponent<Engine::MeshFilter>();
    filter->SetSharedMesh(MakeScreenSphereMesh(degrees, kSphereRadius));
    auto* mesh = object->GetComponent<Engine::MeshRenderer>();
    if (!mesh) mesh = object->AddComponent<Engine::MeshRenderer>();
    mesh->SetSharedMaterial(material);
    // Set after the material is assigned, so that the value reaches the new material.
    mesh->material().SetFloat("_Ver", 1);
    node->SetPosition({0, 0, 0});
    node->SetRotation(glm::quat(1, 0, 0, 0));
    // The canvas above turns and scales its children: the sphere faces
    // ahead and keeps its radius in the world.
    const glm::vec3 above = node->parent() ? node->parent()->lossyScale() : glm::vec3(1);
    // With a parent scale of 0.01 the local scale becomes 100, and the radius stays 10 in the
    // world. A parent scale of 0 on one axis would divide by zero, so the node then keeps its
    // scale.
    if (above.x != 0 && above.y != 0 && above.z != 0) node->SetLocalScale(glm::vec3(1) / above);
    return Engine::Ref<Engine::MeshRenderer>(mesh);
}

Engine::GameObject* ScreenSurfaces::Surface(MovieScreenType type) const {
    switch (type) {
        case MovieScreenType::TypeSurface: return flat ? flat->gameObject() : nullptr;
        case MovieScreenType::Type180: return half ? half->gameObject() : nullptr;
        case MovieScreenType::Type360: return full ? full->gameObject() : nullptr;
    }
    // Reached for a value outside the three enumerators.
    return nullptr;
}

const Engine::Material* ScreenSurfaces::SurfaceMaterial(MovieScreenType type) const {
    switch (type) {
        case MovieScreenType::TypeSurface: return flat ? flat->material().get() : nullptr;
        case MovieScreenType::Type180: return half ? half->sharedMaterial().get() : nullptr;
        case MovieScreenType::Type360: return full ? full->sharedMaterial().get() : nullptr;
    }
    return nullptr;
}

// Tells the surface's own switch, not whether its parents are active; a missing surface counts as
// off.
bool ScreenSurfaces::IsOn(MovieScreenType type) const {
    Engine::GameObject* surface = Surface(type);
    return surface && surface->activeSelf();
}

void ScreenSurfaces::SetLayout(int type) {
    if (flat && flat->material()) {
        flat->material()->SetFloat("_Type", static_cast<float>(type));
        // The flat screen is a canvas image and has to be told that its material changed; the mesh
        // renderers below get the value alone.
        flat->SetMaterialDirty();
    }
    if (auto* mesh = half.Get()) mesh->material().SetFloat("_Type", static_cast<float>(type));
    if (auto* mesh = full.Get()) mesh->material().SetFloat("_Type", static_cast<float>(type));
}

// Leaves the flat screen as it is.
void ScreenSurfaces::SwitchOffSpheres() {
    if (Engine::GameObject* sphere = Surface(MovieScreenType::Type180)) sphere->SetActive(false);
    if (Engine::GameObject* sphere = Surface(MovieScreenType::Type360)) sphere->SetActive(false);
}

}  // namespace Nimbo
