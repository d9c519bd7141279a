/*
 * Covers small building blocks that lean on one another: the text form and typed object access of
 * Value, enum names read both ways, delegates compared by object and method, and the dotted type
 * names that a boxed object gives as its text.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include "engine/base/Delegate.h"
#include "engine/base/EnumReflection.h"
#include "engine/base/TypeName.h"

namespace Engine {
namespace {

TEST(Value, TextFormIsWhatReceiversReadBack) {
    struct Case {
        Value value;
        const char* text;
    };
    // 0.1f has to give 0.1 and not the longer digits that show once it is widened to double.
    const Case cases[] = {
        {Value(), ""},        {Value(true), "True"},           {Value(false), "False"},
        {Value(24), "24"},    {Value(std::int64_t{-7}), "-7"}, {Value(1.5f), "1.5"},
        {Value(0.1f), "0.1"}, {Value(2.25), "2.25"},           {Value("home"), "home"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

struct Payload {
    int id = 3;
};

TEST(Value, ObjectsAreReadBackOnlyAsTheirOwnType) {
    auto payload = std::make_shared<Payload>();
    Value boxed = Value::FromObject(payload);
    EXPECT_EQ(boxed.AsObject<Payload>(), payload);
    // AsObject with the wrong type gives null, while Get with the wrong type throws.
    EXPECT_EQ(boxed.AsObject<int>(), nullptr);
    EXPECT_EQ(boxed.ToString(), "Engine.(anonymous namespace).Payload");
    EXPECT_THROW(boxed.Get<int>(), std::bad_cast);
    // A null pointer makes a null Value, not a box around nothing.
    EXPECT_TRUE(Value::FromObject(std::shared_ptr<Payload>()).IsNull());
}

// An enumerator without a number continues from the one before it: Second is 1000001 and Fourth is
// -1. The wide gap and the negative numbers show that the names do not rest on a dense range from
// zero.
NIMBO_ENUM(Sample, int, First = 1000000, Second, Third = -2, Fourth)

TEST(EnumReflection, NamesFollowTheDeclaration) {
    EXPECT_EQ(EnumToString(Sample::Second), "Second");
    EXPECT_EQ(static_cast<int>(Sample::Fourth), -1);
    EXPECT_EQ(EnumToString(Sample::Fourth), "Fourth");
    // A number that no enumerator has falls back to its digits.
    EXPECT_EQ(EnumToString(static_cast<Sample>(5)), "5");
    EXPECT_EQ(EnumParse<Sample>("Third"), Sample::Third);
    EXPECT_FALSE(EnumParse<Sample>("Fifth").has_value());
}

struct Counter {
    int calls = 0;
    void Add(int amount) { calls += amount; }
    // Has the signature of Add, so that only the method tells the two delegates apart.
    void Other(int) {}
};

TEST(Delegate, SameMethodOfSameObjectIsOneDelegate) {
    Counter a, b;
    using D = Delegate<void(int)>;
    EXPECT_EQ(D::Bind<&Counter::Add>(&a), D::Bind<&Counter::Add>(&a));
    EXPECT_FALSE(D::Bind<&Counter::Add>(&a) == D::Bind<&Counter::Add>(&b));
    EXPECT_FALSE(D::Bind<&Counter::Add>(&a) == D::Bind<&Counter::Other>(&a));
    D::Bind<&Counter::Add> (&a)(4);
    EXPECT_EQ(a.calls, 4);
    EXPECT_FALSE(D{});
}

TEST(TypeName, UsesDottedFullNames) {
    EXPECT_EQ(TypeName<Value>(), "Engine.Value");
    // This is the libstdc++ spelling, inline namespace included; another standard library would
    // give another text.
    EXPECT_EQ(TypeName<std::string>(), "std.__cxx11.basic_string<char, std.char_traits<char>, std.allocator<char> >");
}

}  // namespace
}  // namespace Engine
