/*
 * Pins down when a bound callback runs: at once on binding, then on each Set that changes the
 * value. The tests record the calls in local lists or counters and compare them with the stored
 * value.
 */
#include "framework/util/BindProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace VadevFramework {
namespace {

TEST(BindProperty, BindCallsAtOnceThenOnChangesOnly) {
    auto property = BindProperty<int>::Get(3);
    std::vector<int> seen;
    property.Bind([&seen](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{3}));
    // Equal to the current value, so no call is made.
    property.Set(3);
    property.Set(4);
    // Stores 5 silently; the Set(5) that follows then finds no change, which is why seen ends at 4
    // while Value() is 5.
    property.SetWithoutNotify(5);
    property.Set(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    EXPECT_EQ(property.Value(), 5);
}

TEST(BindProperty, BindReplacesAndUnBindDrops) {
    BindProperty<int> property(1);
    std::vector<int> first, second;
    property.Bind([&first](int value) { first.push_back(value); });
    property.Bind([&second](int value) { second.push_back(value); });
    property.Set(2);
    property.UnBind();
    property.Set(3);
    EXPECT_EQ(first, (std::vector<int>{1}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
    // Binding an empty callback must be accepted: neither the bind nor the next Set may try to
    // call it.
    property.Bind(nullptr);
    property.Set(4);
    EXPECT_EQ(property.Value(), 4);
}

TEST(BindProperty, EmptyValuesCountAsEqual) {
    BindProperty<std::shared_ptr<int>> property;
    int calls = 0;
    property.Bind([&calls](const std::shared_ptr<int>&) { ++calls; });
    property.Set(nullptr);
    EXPECT_EQ(calls, 1);
    property.Set(std::make_shared<int>(1));
    EXPECT_EQ(calls, 2);
}

TEST(BindProperty, CallbackMayUnBindItself) {
    BindProperty<int> property(0);
    int calls = 0;
    property.Bind([&](int value) {
        ++calls;
        // Drops the callback while it is still running. Bind calls it with 0 and Set(1) calls it
        // again, so the count stays at 2 after Set(2).
        if (value == 1) property.UnBind();
    });
    property.Set(1);
    property.Set(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace VadevFramework
