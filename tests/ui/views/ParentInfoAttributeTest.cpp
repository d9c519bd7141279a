/*
 * Checks, mostly at compile time, that ParentInfoOf reads a view class's static parent descriptor,
 * inherited or its own, and gives an empty optional when there is none.
 */
#include "ui/views/ParentInfoAttribute.h"

#include <gtest/gtest.h>

namespace VadevFramework {
namespace {

struct PlainView {};
struct CanvasView {
    static constexpr ParentInfoAttribute kParentInfo{FindType::FindWithName, "Canvas"};
};
// Declares nothing itself, so name lookup reaches the base's descriptor.
struct InheritingView : CanvasView {};
// Its own member hides the base's of the same name, so "Panel" wins over "Canvas".
struct TaggedView : CanvasView {
    static constexpr ParentInfoAttribute kParentInfo{FindType::FindWithTag, "Panel"};
};
struct RootView {
    static constexpr ParentInfoAttribute kParentInfo{};
};

TEST(ParentInfoAttribute, IsReadFromTheMostDerivedDeclaration) {
    // A broken rule here stops the build rather than failing a run.
    static_assert(!ParentInfoOf<PlainView>().has_value());
    constexpr auto inherited = ParentInfoOf<InheritingView>();
    static_assert(inherited && inherited->type == FindType::FindWithName && inherited->param == "Canvas");
    constexpr auto tagged = ParentInfoOf<TaggedView>();
    static_assert(tagged && tagged->type == FindType::FindWithTag && tagged->param == "Panel");
    constexpr auto root = ParentInfoOf<RootView>();
    static_assert(root && root->type == FindType::None && root->param.empty());
    EXPECT_EQ(Engine::EnumToString(ParentInfoOf<TaggedView>()->type), "FindWithTag");
}

}  // namespace
}  // namespace VadevFramework
