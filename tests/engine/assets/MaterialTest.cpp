/*
 * Checks materials read from JSON and changed in code: numbers, colours, keywords and textures.
 * Textures are named in the JSON and turned into objects by a lookup function that the caller
 * passes to FromJson(), standing for what the material's bundle can reach. Values of the wrong
 * shape must fail the whole read with an error.
 */
#include "engine/assets/Material.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Texture2D.h"

namespace Engine {
namespace {

TEST(Material, ReadsNumbersAndColoursFromJson) {
    auto material = Material::FromJson(
        nlohmann::json::parse(R"({"shader": "Nimbo/DepthZ", "properties": {"_Alpha": 0.5, "_Color": [1, 0.5, 0, 1]}})"),
        "Glow");
    ASSERT_TRUE(material.ok()) << material.error();
    EXPECT_EQ(material.value()->name(), "Glow");
    EXPECT_EQ(material.value()->shader(), "Nimbo/DepthZ");
    EXPECT_FLOAT_EQ(material.value()->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(material.value()->GetColor("_Color"), glm::vec4(1, 0.5f, 0, 1));
    // A property that the JSON does not mention is absent, not present with a default value.
    EXPECT_FALSE(material.value()->HasProperty("_DepTex"));
}

TEST(Material, ACopyChangesApartFromItsOriginal) {
    Material original("Nimbo/Unlit");
    original.SetFloat("_Alpha", 1);
    // The copy has its own properties and keywords, so the changes made to it below must leave the
    // original as it was. The texture is held by pointer, and the copy returns the very object it
    // was given.
    Material copy = original;
    auto texture = std::make_shared<Asset>();
    copy.SetTexture("_DepTex", texture);
    copy.SetFloat("_Alpha", 0.25f);
    copy.EnableKeyword("BLUR");
    EXPECT_FLOAT_EQ(original.GetFloat("_Alpha"), 1);
    EXPECT_FALSE(original.IsKeywordEnabled("BLUR"));
    EXPECT_TRUE(copy.IsKeywordEnabled("BLUR"));
    copy.DisableKeyword("BLUR");
    EXPECT_FALSE(copy.IsKeywordEnabled("BLUR"));
    EXPECT_FALSE(original.HasProperty("_DepTex"));
    EXPECT_EQ(copy.GetTexture("_DepTex"), texture);
}

TEST(Material, RefusesPropertiesOfOtherShapes) {
    // An array property is accepted as a colour, which takes four numbers, so two numbers or a
    // string among four entries is refused. The other cases have the wrong JSON type for the
    // document, the shader, the property table or a value.
    for (const char* text : {R"([])", R"({"shader": 3})", R"({"properties": []})", R"({"properties": {"_C": [1, 2]}})",
                             R"({"properties": {"_C": "red"}})", R"({"properties": {"_C": [1, 2, 3, "x"]}})"})
        EXPECT_FALSE(Material::FromJson(nlohmann::json::parse(text), "m").ok()) << text;
}

TEST(Material, NamesItsTexturesAmongThoseItsBundleReaches) {
    auto face = std::make_shared<Texture2D>(2, 2);
    // Returns null for an unknown name, which FromJson() turns into an error when a lookup was
    // given. Without a lookup the same JSON reads successfully and the texture stays unset.
    auto lookup = [&](const std::string& name) { return name == "Face" ? face : nullptr; };
    const auto json = nlohmann::json::parse(R"({"shader": "Unlit/Transparent", "textures": {"_MainTex": "Face"}})");
    auto material = Material::FromJson(json, "Features", lookup);
    ASSERT_TRUE(material.ok()) << material.error();
    EXPECT_EQ(material.value()->mainTexture(), face);
    // Read without a bundle the name is kept out; a name its bundle does not reach is refused.
    EXPECT_EQ(Material::FromJson(json, "Features").value()->mainTexture(), nullptr);
    auto missing =
        Material::FromJson(nlohmann::json::parse(R"({"textures": {"_MainTex": "Gone"}})"), "Features", lookup);
    ASSERT_FALSE(missing.ok());
    // The text names both the property and the missing texture, so a wrong reference can be found
    // in the material's source.
    EXPECT_EQ(missing.error(), "texture \"_MainTex\" names \"Gone\", which its bundle does not reach");
    EXPECT_FALSE(Material::FromJson(nlohmann::json::parse(R"({"textures": {"_MainTex": 3}})"), "F", lookup).ok());
}

}  // namespace
}  // namespace Engine
