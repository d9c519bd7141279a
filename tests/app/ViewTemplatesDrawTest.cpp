// Every template the package ships draws, with the sprites it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "support/BundleFiles.h"
#include "support/LogCapture.h"
#include "support/RenderScene.h"
#include "ui/UIComponentRegister.h"

namespace NimboTest {
namespace {

using namespace Engine;

class ViewTemplatesDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Instantiating a template needs its component types known by then, so they are registered
        // before a test body runs.
        VadevFramework::UIComponentRegister::RegistAll();
    }
};

// Whether the image is drawn at all: not under a group faded out, not clear
// itself, not a fill of nothing yet (a progress bar at its start).
bool Shown(const Image& image) {
    if (image.color().a <= 0) return false;
    if (image.type() == ImageType::Filled && image.fillAmount() <= 0) return false;
    // The walk starts at the image's own transform and goes up through the parents to the root, so
    // one group at alpha 0 on any ancestor is enough to hide the image.
    for (Transform* at = image.transform(); at; at = at->parent()) {
        auto* group = at->gameObject()->GetComponent<CanvasGroup>();
        if (group && group->alpha() <= 0) return false;
    }
    return true;
}

TEST_F(ViewTemplatesDrawTest, EveryShippedTemplateDrawsTheSpritesItShows) {
    const std::filesystem::path bundles = std::filesystem::path(PackageDir()) / "AssetBundle";
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(bundles)) {
        if (entry.path().extension() != ".assetbundle") continue;
        auto bundle = AssetBundle::LoadFromFile(entry.path().string());
        ASSERT_TRUE(bundle) << entry.path();
        for (const std::string& name : bundle->GetAllAssetNames()) {
            // A bundle also holds assets that are no prefabs. Those come back null here, are
            // skipped and do not add to the count.
            auto prefab = bundle->LoadAsset<Prefab>(name);
            if (!prefab) continue;
            SCOPED_TRACE(entry.path().filename().string() + " " + name);
            ++templates;
            Camera* camera = MakeCamera();
            GameObject* canvas = MakeCanvas(camera);
            // Capturing starts before the copy is made, so messages from instantiating and from
            // both draws are counted below.
            LogCapture log;
            GameObject* copy = Object::Instantiate(prefab, canvas->transform());
            Draw(camera);  // the first frame starts the components, which may choose their looks
            // Filled after the first frame, when the components have settled on their sprites.
            // Sprites sharing one texture leave a single entry, and a texture that is no Texture2D
            // is left out. The raw pointers are used only while the copy and the bundle are still
            // there.
            std::set<const Texture2D*> shown;
            for (Image* image : copy->GetComponentsInChildren<Image>()) {
                if (!Shown(*image) || !image->activeSprite()) continue;
                if (auto* texture = dynamic_cast<const Texture2D*>(image->activeSprite()->texture().get())) {
                    shown.insert(texture);
                }
            }
            // A sprite chosen during the first frame may not have been drawn in it, so a second
            // frame runs before the GPU names are checked.
            Draw(camera);
            for (const Texture2D* texture : shown) EXPECT_NE(texture->gpuTexture().name, 0u) << texture->name();
            EXPECT_EQ(log.Count("Rendering"), 0u);
            EXPECT_EQ(log.Count("sprite"), 0u);
            // The copy, the canvas and the camera go at once, so the next template is drawn alone
            // and nothing built here outlives the bundle's unload below.
            Object::DestroyImmediate(copy);
            Object::DestroyImmediate(canvas);
            Object::DestroyImmediate(camera->gameObject());
        }
        bundle->Unload(true);
    }
    // With no bundles or no prefabs found, the checks in the loop would not run and the test would
    // pass on nothing. At least eleven templates must have been drawn.
    EXPECT_GT(templates, 10);
}

}  // namespace
}  // namespace NimboTest
