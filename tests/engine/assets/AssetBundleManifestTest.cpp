/*
 * Exercises the dependency queries of a bundle manifest, built from JSON or straight from a map of
 * names. Most tests go through Manifest(), which puts a table under the "bundles" key and parses
 * it, and then compare whole name lists, so order counts as well as content. Cycles, a very deep
 * chain and tables of the wrong shape are covered too.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Names = std::vector<std::string>;

std::shared_ptr<AssetBundleManifest> Manifest(const nlohmann::json& bundles) {
    auto manifest = AssetBundleManifest::FromJson({{"bundles", bundles}}, "AssetBundleManifest");
    EXPECT_TRUE(manifest.ok()) << manifest.error();
    return manifest.ok() ? manifest.value() : nullptr;
}

TEST(AssetBundleManifest, ListsDirectAndAllDependencies) {
    auto manifest = Manifest(
        {{"view", {"widgets", "shader"}}, {"widgets", {"shader", "font"}}, {"shader", Names{}}, {"font", Names{}}});
    EXPECT_EQ(manifest->GetAllAssetBundles(), (Names{"font", "shader", "view", "widgets"}));
    // Direct dependencies keep their written order. The full walk below enters "widgets" first,
    // which puts "shader" and "font" ahead of it; the later direct entry "shader" is already
    // listed and adds nothing.
    EXPECT_EQ(manifest->GetDirectDependencies("view"), (Names{"widgets", "shader"}));
    // A bundle's own needs come before it; each bundle once.
    EXPECT_EQ(manifest->GetAllDependencies("view"), (Names{"shader", "font", "widgets"}));
    EXPECT_EQ(manifest->GetAllDependencies("unknown"), Names{});
}

TEST(AssetBundleManifest, ACycleEndsWhereItComesBack) {
    struct Case {
        nlohmann::json bundles;
        std::string bundle;
        Names all;
    };
    // The starting bundle is left out of its own result. From "b" in the last case the walk
    // reaches "c", then "a", whose "b" is the start; "a" ends first, so the list is "a", "c".
    const Case cases[] = {
        {{{"a", {"a"}}}, "a", {}},
        {{{"a", {"b"}}, {"b", {"a"}}}, "a", {"b"}},
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a", "b"}}}, "b", {"a", "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Manifest(c.bundles)->GetAllDependencies(c.bundle), c.all) << c.bundles.dump();
}

// Far deeper than a call stack holds when each bundle costs a call.
TEST(AssetBundleManifest, AChainOfTwoHundredThousandBundlesIsWalked) {
    constexpr int kDepth = 200'000;
    std::map<std::string, std::vector<std::string>> chain;
    for (int i = 0; i < kDepth; ++i)
        chain["b" + std::to_string(i)] = i + 1 < kDepth ? Names{"b" + std::to_string(i + 1)} : Names{};
    chain["b" + std::to_string(kDepth - 1)].push_back("b0");  // and back to the start
    const AssetBundleManifest manifest(std::move(chain));
    const Names all = manifest.GetAllDependencies("b0");
    // One less than the chain's length, as "b0" is not listed. The deepest bundle comes first:
    // b199999, b199998, down to b1.
    ASSERT_EQ(all.size(), static_cast<size_t>(kDepth - 1));
    EXPECT_EQ(all.front(), "b" + std::to_string(kDepth - 1));
    EXPECT_EQ(all[1], "b" + std::to_string(kDepth - 2));
    EXPECT_EQ(all.back(), "b1");
}

TEST(AssetBundleManifest, RefusesAMalformedTable) {
    for (const char* text : {R"([])", R"({"bundles": []})", R"({"bundles": {"a": "b"}})", R"({"bundles": {"a": [1]}})",
                             R"({"bundles": {"a": [""]}})"})
        EXPECT_FALSE(AssetBundleManifest::FromJson(nlohmann::json::parse(text), "m").ok()) << text;
}

}  // namespace
}  // namespace Engine
