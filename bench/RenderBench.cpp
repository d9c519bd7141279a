#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/gl/GlRenderer.h"
#include "ui/UIComponentRegister.h"

namespace {

using namespace Engine;

Camera* MakeMainCamera() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::black());
    return camera;
}

// The start scene's flat canvas with the shipped desktop view on it; every
// image without a sprite gets one over a shared icon texture, as the
// templates' own sprites will give them.
void BuildDesktop() {
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    auto* rect = static_cast<RectTransform*>(canvas->transform());
    rect->SetSizeDelta({1920, 1080});
    rect->SetPosition({0, 0, 10});
    rect->SetLocalScale(glm::vec3(0.01f));
    canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    VadevFramework::UIComponentRegister::RegistAll();
    auto bundle = AssetBundle::LoadFromFile(std::string(NIMBO_PACKAGE_DIR) + "/AssetBundle/desktopview.assetbundle");
    auto view = bundle ? bundle->LoadAsset<Prefab>("DeskTopView") : nullptr;
    if (!view) return;
    Object::Instantiate(view, canvas->transform());
    auto icon = std::make_shared<Texture2D>(128, 128, TextureFormat::RGBA32);
    for (std::uint8_t& byte : icon->GetRawTextureData()) byte = 200;
    auto sprite = std::make_shared<Sprite>();
    sprite->SetTexture(icon);
    sprite->SetRect({0, 0, 128, 128});
    for (Image* image : Object::FindObjectsOfType<Image>())
        if (!image->sprite()) image->SetSprite(sprite);
}

void ReadBack(Texture2D& picture) { benchmark::DoNotOptimize(picture.ReadPixels(Rect{0, 0, 1920, 1080}, 0, 0)); }

// The floor of any frame: clearing the 1920 x 1080 screen and reading it back.
void BM_ClearAndReadBack(benchmark::State& state) {
    FrameLoop::Reset();
    Camera* camera = MakeMainCamera();
    Texture2D picture(1920, 1080, TextureFormat::RGBA32);
    if (!camera->Render()) state.SkipWithError("no graphics device");
    for (auto _ : state) {
        camera->Render();
        ReadBack(picture);
    }
    FrameLoop::Reset();
}
BENCHMARK(BM_ClearAndReadBack)->Unit(benchmark::kMillisecond);

// The desktop drawn by the main camera at 1920 x 1080 and read back, frame after frame with nothing changed.
void BM_DesktopFrame(benchmark::State& state) {
    FrameLoop::Reset();
    Camera* camera = MakeMainCamera();
    BuildDesktop();
    Texture2D picture(1920, 1080, TextureFormat::RGBA32);
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1.0f / 60);
    if (!camera->Render()) state.SkipWithError("no graphics device");
    ReadBack(picture);
    const std::size_t allocations = NimboBench::AllocationCount();
    const std::uint64_t uploads = GlRenderer::textureUploads();
    for (auto _ : state) {
        camera->Render();
        ReadBack(picture);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(NimboBench::AllocationCount() - allocations) / frames;
    state.counters["uploads_per_frame"] = static_cast<double>(GlRenderer::textureUploads() - uploads) / frames;
    FrameLoop::Reset();
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Screen::Reset();
    return NimboBench::RunWithRatios(argc, argv, {{"BM_DesktopFrame", "BM_ClearAndReadBack"}});
}
