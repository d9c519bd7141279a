#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BenchSupport.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "ui/input/LaserBeam.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/OrrinInputKeyHandler.h"
#include "ui/input/SuperGraphicRaycaster.h"
#include "ui/input/SuperInputModule.h"
#include "ui/input/SuperPhysicsRaycaster.h"

namespace {

using namespace Engine;
using namespace VadevFramework;

constexpr int kCanvases = 50;
constexpr int kGraphicsPerCanvas = 40;
constexpr int kColliders = 20;

// A scene for the ray pointer: the main camera with the laser, the pointer
// visual, the event system with the ray input module, `canvases` world
// canvases one behind the other on the laser's line, each with `graphics`
// images in a grid, and `colliders` boxes beside the line.
void BuildScene(int canvases, int graphics, int colliders) {
    FrameLoop::Reset();
    GameObject* laserObject = GameObject::Create("LaserBeam");
    laserObject->SetActive(false);
    GameObject* dot = GameObject::Create(LaserBeam::kDotName);
    dot->transform()->SetParent(laserObject->transform(), false);
    dot->AddComponent<MeshRenderer>();
    GameObject* line = GameObject::Create(LaserBeam::kBeamName);
    line->transform()->SetParent(laserObject->transform(), false);
    line->AddComponent<LineRenderer>();
    laserObject->AddComponent<LaserBeam>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetActive(false);
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<SuperPhysicsRaycaster>();
    auto* ctrl = cameraObject->AddComponent<LaserCtrl>();
    ctrl->SetLaserBeam(laserObject->transform());
    ctrl->SetOriOffset({0, 0, 0});
    cameraObject->SetActive(true);
    laserObject->SetActive(true);
    laserObject->transform()->SetEulerAngles({-2, 3, 0});

    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(graphics))));
    for (int c = 0; c < canvases; ++c) {
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas" + std::to_string(c));
        auto* rect = static_cast<RectTransform*>(canvasObject->transform());
        rect->SetSizeDelta({1000, 1000});
        rect->SetPosition({0, 0, 10.0f + static_cast<float>(c)});
        rect->SetLocalScale(glm::vec3(0.01f));
        canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        canvasObject->AddComponent<SuperGraphicRaycaster>();
        for (int g = 0; g < graphics; ++g) {
            GameObject* element = GameObject::Create<RectTransform>("Image");
            element->transform()->SetParent(rect, false);
            auto* elementRect = static_cast<RectTransform*>(element->transform());
            float cell = 1000.0f / static_cast<float>(columns);
            elementRect->SetSizeDelta({cell, cell});
            elementRect->SetAnchoredPosition({(static_cast<float>(g % columns) + 0.5f) * cell - 500,
                                              (static_cast<float>(g / columns) + 0.5f) * cell - 500});
            element->AddComponent<Image>();
        }
    }
    for (int i = 0; i < colliders; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->transform()->SetPosition({8.0f + static_cast<float>(i), 0, 5});
        box->AddComponent<BoxCollider>();
    }
    GameObject* systemObject = GameObject::Create("EventSystem");
    systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<SuperInputModule>();
    GameObject::Create(OrrinInputKeyHandler::kObjectName)->AddComponent<OrrinInputKeyHandler>();
    for (int i = 0; i < 10; ++i) FrameLoop::RunFrame(1.0f / 60);
}

// One frame with the pointer resting over the stacked canvases: the cast
// over every canvas and collider, the sort and the dispatch.
void BM_PointerFrame(benchmark::State& state) {
    BuildScene(kCanvases, kGraphicsPerCanvas, kColliders);
    for (auto _ : state) FrameLoop::RunFrame(1.0f / 60);
    FrameLoop::Reset();
}
BENCHMARK(BM_PointerFrame);

// The same number of plain ray-rectangle tests: a plane meeting and a
// bounds check per graphic and per collider.
void BM_PlainRayRectTests(benchmark::State& state) {
    struct Rectangle {
        glm::vec3 centre;
        glm::vec3 normal;
        glm::vec2 half;
    };
    std::vector<Rectangle> rectangles;
    for (int i = 0; i < kCanvases * kGraphicsPerCanvas + kColliders; ++i)
        rectangles.push_back({{0, 0, 10.0f + static_cast<float>(i % kCanvases)}, {0, 0, 1}, {0.8f, 0.8f}});
    glm::vec3 origin{0.0f};
    glm::vec3 direction = glm::normalize(glm::vec3(0.05f, 0.03f, 1));
    for (auto _ : state) {
        int hits = 0;
        for (const Rectangle& r : rectangles) {
            float facing = glm::dot(direction, r.normal);
            if (std::abs(facing) < 1e-6f) continue;
            float t = glm::dot(r.centre - origin, r.normal) / facing;
            glm::vec3 p = origin + direction * t - r.centre;
            hits += t >= 0 && std::abs(p.x) <= r.half.x && std::abs(p.y) <= r.half.y;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainRayRectTests);

// A frame of an idle pointer over a desktop-sized scene (a few panels):
// it allocates nothing.
void BM_PointerIdleFrame(benchmark::State& state) {
    BuildScene(6, 30, 4);
    std::size_t before = NimboBench::AllocationCount();
    for (auto _ : state) FrameLoop::RunFrame(1.0f / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(NimboBench::AllocationCount() - before) / static_cast<double>(state.iterations());
    FrameLoop::Reset();
}
BENCHMARK(BM_PointerIdleFrame);

}  // namespace

int main(int argc, char** argv) {
    return NimboBench::RunWithRatios(argc, argv, {{"BM_PointerFrame", "BM_PlainRayRectTests"}});
}
