#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/canvas/RawImage.h"
#include "engine/rendering/Renderer.h"
#include "media/settings/MovieTypes.h"

namespace Nimbo {

// The three surfaces a picture or a video is shown on: the flat screen and
// the half and whole spheres around the viewer, made on their template
// nodes. Main thread only.
struct ScreenSurfaces {
    static constexpr float kSphereRadius = 10;

    Engine::Ref<Engine::RawImage> flat;
    Engine::Ref<Engine::MeshRenderer> half;
    Engine::Ref<Engine::MeshRenderer> full;

    // Gives `node` (none: nothing) a sphere of `degrees` on `material`, at
    // the world's origin facing ahead and of kSphereRadius in the world
    // whatever the canvas above scales.
    static Engine::Ref<Engine::MeshRenderer> MakeSphere(Engine::Transform* node, float degrees,
                                                        const std::shared_ptr<Engine::Material>& material);

    // The surface's object; null when the template lacks it.
    Engine::GameObject* Surface(MovieScreenType type) const;
    const Engine::Material* SurfaceMaterial(MovieScreenType type) const;
    bool IsOn(MovieScreenType type) const;
    // The 3D layout ("_Type": 1 plain, 2 side by side, 3 top and bottom) on all three.
    void SetLayout(int type);
    void SwitchOffSpheres();
};

}  // namespace Nimbo
