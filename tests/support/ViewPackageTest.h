#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/resources/ResManager.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "ui/views/UISetting.h"

namespace NimboTest {

// An engine test over the package the build made (its bundles as the
// streaming assets), with the resource manager as the views' loader and the
// scene object "Canvas" (world space, 1920 x 1080) the views go under. The
// bundles are unloaded and the streaming assets path restored at the end.
class ViewPackageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Streaming = Engine::Application::streamingAssetsPath();
        Engine::Application::SetStreamingAssetsPath(PackageDir());
        VadevFramework::ResManager::Instance();
        VadevFramework::UISetting::SetDefaultAssetBundleLoader(nullptr);
        canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
        static_cast<Engine::RectTransform*>(canvas->transform())->SetSizeDelta({1920, 1080});
    }
    void TearDown() override {
        VadevFramework::ResManager::Instance().UnloadAll(true);
        Engine::Application::SetStreamingAssetsPath(m_Streaming);
        EngineTest::TearDown();
    }

    // Frames until `done` (at most `limit`); false when it never came.
    static bool RunUntil(const bool& done, int limit = 120) {
        for (int i = 0; i < limit && !done; ++i) RunFrames(1);
        return done;
    }

    Engine::GameObject* canvas = nullptr;

private:
    std::string m_Streaming;
};

}  // namespace NimboTest
