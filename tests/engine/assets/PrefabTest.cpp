/*
 * Reads prefab templates from JSON and inspects the resulting tree of nodes, each with a
 * transform, components and children. Successful reads show which keys become fields of a node and
 * which stay as free properties, and what is assumed when a key is left out. Failing reads cover
 * wrong types, unknown keys, missing names and trees nested too deeply.
 */
#include "engine/assets/Prefab.h"

#include <gtest/gtest.h>

#include "engine/assets/PrefabNode.h"

namespace Engine {
namespace {

// nlohmann's parse() throws on text that is not JSON, so the malformed cases below are valid JSON
// whose shape is wrong for a prefab.
nlohmann::json Parse(const char* text) { return nlohmann::json::parse(text); }

TEST(Prefab, ReadsTheTreeFromJson) {
    auto prefab = Prefab::FromJson(Parse(R"({
        "transform": {"type": "RectTransform", "localPosition": [1, 2, 3]},
        "components": [{"type": "Label", "enabled": false, "text": "hi"}],
        "children": [{"name": "Icon", "tag": "WindowUI", "active": false}]})"),
                                   "Card");
    ASSERT_TRUE(prefab.ok()) << prefab.error();
    const Prefab::Node& root = prefab.value()->root();
    EXPECT_EQ(root.name, "Card");
    EXPECT_TRUE(root.active);
    EXPECT_EQ(root.transform.type, "RectTransform");
    // "type" is moved into its own field, so the properties hold just the rest. For components
    // "enabled" is taken out in the same way.
    EXPECT_EQ(root.transform.properties, Parse(R"({"localPosition": [1, 2, 3]})"));
    ASSERT_EQ(root.components.size(), 1u);
    EXPECT_EQ(root.components[0].type, "Label");
    EXPECT_FALSE(root.components[0].enabled);
    EXPECT_EQ(root.components[0].properties, Parse(R"({"text": "hi"})"));
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].name, "Icon");
    EXPECT_EQ(root.children[0].tag, "WindowUI");
    EXPECT_TRUE(root.tag.empty());
    EXPECT_FALSE(root.children[0].active);
    // Defaults for keys left out: a node is active, has no tag and gets a plain "Transform".
    EXPECT_EQ(root.children[0].transform.type, "Transform");
}

TEST(Prefab, TheRootMayNameItself) {
    auto prefab = Prefab::FromJson(Parse(R"({"name": "Other"})"), "Card");
    ASSERT_TRUE(prefab.ok());
    EXPECT_EQ(prefab.value()->root().name, "Other");
    // The root's own name does not rename the asset, which keeps the name passed to FromJson().
    EXPECT_EQ(prefab.value()->name(), "Card");
}

TEST(Prefab, RefusesMalformedTrees) {
    // A child needs a name, unlike the root, which can fall back on the asset's name. Unknown keys
    // such as "colour" are refused, so a misspelt key cannot pass unnoticed.
    const char* const malformed[] = {
        R"([])",
        R"({"colour": 1})",
        R"({"name": 5})",
        R"({"active": "yes"})",
        R"({"tag": 1})",
        R"({"children": [{"active": true}]})",
        R"({"children": {}})",
        R"({"components": [{"text": "no type"}]})",
        R"({"components": [{"type": ""}]})",
        R"({"components": [{"type": "Label", "enabled": 1}]})",
        R"({"components": {"type": "Label"}})",
        R"({"transform": [0, 0, 0]})",
        R"({"transform": {"type": 7}})",
    };
    for (const char* text : malformed) EXPECT_FALSE(Prefab::FromJson(Parse(text), "Card").ok()) << text;
}

TEST(Prefab, RefusesATreeDeeperThanTheLimit) {
    // Wraps a leaf in `depth` parents: nest(0) is the leaf alone, nest(2) has the leaf two levels
    // below the root. A tree at kMaxDepth is accepted and one level more is refused.
    auto nest = [](int depth) {
        nlohmann::json node = {{"name", "leaf"}};
        for (int i = 0; i < depth; ++i) node = {{"name", "n"}, {"children", {node}}};
        return node;
    };
    EXPECT_TRUE(Prefab::FromJson(nest(Prefab::kMaxDepth), "Deep").ok());
    auto refused = Prefab::FromJson(nest(Prefab::kMaxDepth + 1), "Deep");
    ASSERT_FALSE(refused.ok());
    // The number is written out here apart from kMaxDepth, so a change of the limit that alters
    // the message must be made here as well.
    EXPECT_NE(refused.error().find("deeper than 64"), std::string::npos);
}

}  // namespace
}  // namespace Engine
