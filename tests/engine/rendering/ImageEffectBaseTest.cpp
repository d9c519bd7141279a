/*
 * Puts a filter component on a camera and checks that the drawn picture passes through its
 * OnRenderImage while it is enabled; a second test checks when a shader counts as supported, can
 * be found by name and yields a material. GreyFilter serves both: its callback counts calls and
 * blits with saturation 0, and its static Made hands the base class's shader check to the tests.
 */
#include "engine/rendering/ImageEffectBase.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

// Draws the picture with no saturation: grey by luminance.
class GreyFilter : public ImageEffectBase {
public:
    void OnRenderImage(const Texture* source, RenderTexture* destination) override {
        ++renders;
        // A local material, so the pointer given to Blit is valid only until this call returns.
        Material grey;
        grey.SetFloat("_Saturation", 0);
        Graphics::Blit(source, destination, &grey);
    }
    static std::shared_ptr<Material> Made(const std::shared_ptr<Shader>& shader,
                                          const std::shared_ptr<Material>& material) {
        return CheckShaderAndCreateMaterial(shader, material);
    }
    int renders = 0;
};

using ImageEffectBaseTest = RenderTest;

TEST_F(ImageEffectBaseTest, AnEnabledFilterOnTheCameraDrawsItsPicture) {
    Camera* camera = MakeCamera();
    AddImage(MakeCanvas(camera), "Red", Color{1, 0, 0, 1}, {0, 0}, {kSize, kSize});
    auto* filter = camera->gameObject()->AddComponent<GreyFilter>();
    // Full red has luminance 0.2125, and 0.2125 × 255 is about 54 in each colour channel; alpha
    // stays 255.
    ExpectPixel(*Draw(camera), 32, 32, {54, 54, 54, 255});
    EXPECT_EQ(filter->renders, 1);
    filter->SetEnabled(false);
    ExpectPixel(*Draw(camera), 32, 32, kRed);
    EXPECT_EQ(filter->renders, 1) << "a disabled filter is not called";
}

TEST(ShaderTest, AShaderIsSupportedWhenTheBlitDrawsAllItsPropertiesAndIsKnownWhileHeld) {
    auto filter = Shader::FromJson({{"name", "Test/Filter"}, {"properties", {"_Brightness", "_Contrast"}}}, "F");
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter.value()->isSupported());
    EXPECT_EQ(Shader::Find("Test/Filter"), filter.value());
    // Support depends on the property names: the blit knows _Brightness and _Contrast, but not
    // _Glow.
    auto other = Shader::FromJson({{"name", "Test/Other"}, {"properties", {"_Glow"}}}, "O");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other.value()->isSupported());
    EXPECT_FALSE(GreyFilter::Made(other.value(), nullptr)) << "no material from an unsupported shader";
    EXPECT_FALSE(GreyFilter::Made(nullptr, nullptr));
    auto made = GreyFilter::Made(filter.value(), nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->shader(), "Test/Filter");
    EXPECT_EQ(GreyFilter::Made(filter.value(), made), made) << "a material made from the shader is kept";
    // Assigning an error releases the shader pointer held in `filter`. `made` is still alive at
    // this point, but it names its shader by string and so does not keep it known.
    filter = Error{"dropped"};
    EXPECT_FALSE(Shader::Find("Test/Filter")) << "a shader nobody holds is no longer known";
    // Three malformed documents: one that is not an object, one with an empty name, and one whose
    // property is a number where a name is needed.
    for (const nlohmann::json& bad :
         {nlohmann::json::array(), nlohmann::json{{"name", ""}}, nlohmann::json{{"name", "X"}, {"properties", {1}}}})
        EXPECT_FALSE(Shader::FromJson(bad, "bad")) << bad.dump();
}

}  // namespace
}  // namespace NimboTest
