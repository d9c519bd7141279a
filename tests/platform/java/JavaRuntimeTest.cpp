/*
 * Runs the Java runtime against one class built from C++ lambdas and checks what callers get
 * through JavaClass and JavaObject handles. The fixture defines that class before a test and takes
 * it away afterwards, because the runtime's classes and its observer are static and would outlive
 * the fixture. A call goes by name to its lambda, and the returned JavaValue must then match the
 * type the caller asked for; a mismatch in arguments or result surfaces as a JavaException. The
 * observer turns call records into JSON lines, which one test compares as a whole. The last two
 * tests use neither the class nor the fixture.
 */
#include "platform/java/JavaRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace Platform {
namespace {

const std::string kCounter = "com.example.Counter";

// An object of the test class: a counter with a step.
class Counter : public JavaInstance {
public:
    explicit Counter(int step) : JavaInstance(kCounter), m_Step(step) {}
    int value = 0;
    int m_Step;
};

// Defines com.example.Counter for the test's life and journals the calls.
class JavaRuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        auto counter = std::make_shared<JavaClassDef>();
        counter->name = kCounter;
        // One int is required: New without arguments fails with "Counter.<init>()", the label
        // given here followed by the types that were passed.
        counter->constructor = [](const JavaArgs& args) {
            return std::make_shared<Counter>(JavaArgAs<std::int32_t>(args, "Counter.<init>"));
        };
        counter->staticMethods["twice"] = [](const JavaArgs& args) {
            return JavaValue(2 * JavaArgAs<std::int32_t>(args, "twice"));
        };
        // The argument is read as a nullable JavaString, so a null passes through and comes back
        // as null instead of failing.
        counter->staticMethods["name"] = [](const JavaArgs& args) {
            return JavaValue(JavaArgAs<JavaString>(args, "name"));
        };
        // A body that only throws would deduce void, so the return type is spelled out to match
        // the other static methods.
        counter->staticMethods["fail"] = [](const JavaArgs&) -> JavaValue {
            throw JavaException("java.lang.IllegalStateException", "no");
        };
        counter->methods["step"] = [](JavaInstance& self, const JavaArgs& args) {
            JavaArgsAs<>(args, "step");
            // The cast is unchecked. It holds because the constructor above makes nothing but
            // Counter instances for this class.
            auto& counterObject = static_cast<Counter&>(self);
            counterObject.value += counterObject.m_Step;
            return JavaValue(counterObject.value);
        };
        // 2^40 does not fit in 32 bits, so the value has to travel as a Java long all the way to
        // the caller.
        counter->staticFields["LIMIT"] = [] { return JavaValue(std::int64_t{1} << 40); };
        counter->fields["value"] = [](JavaInstance& self) { return JavaValue(static_cast<Counter&>(self).value); };
        JavaRuntime::DefineClass(counter);
        JavaRuntime::SetObserver([this](const JavaCallRecord& record) { m_Lines.push_back(record.ToJsonLine()); });
    }

    void TearDown() override {
        // The observer holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        JavaRuntime::SetObserver({});
        // For the test that removes the class itself this is the second removal, so RemoveClass
        // has to accept a name that is no longer defined.
        JavaRuntime::RemoveClass(kCounter);
    }

    std::vector<std::string> m_Lines;
};

TEST_F(JavaRuntimeTest, StaticCallsObjectsAndFieldsAnswerWithTheirTypes) {
    JavaClass counterClass(kCounter);
    EXPECT_EQ(counterClass.CallStatic<std::int32_t>("twice", 21), 42);
    EXPECT_EQ(counterClass.CallStatic<JavaString>("name", "x"), "x");
    // A null string compares equal to nullopt, which keeps it apart from an empty string.
    EXPECT_EQ(counterClass.CallStatic<JavaString>("name", JavaString()), std::nullopt);
    EXPECT_EQ(counterClass.GetStatic<std::int64_t>("LIMIT"), std::int64_t{1} << 40);

    JavaObject counter = JavaObject::New(kCounter, 5);
    EXPECT_EQ(counter.ClassName(), kCounter);
    // With a step of 5 this call leaves the value at 5 and drops the result; the next one returns
    // 10, and the field read then sees the same 10.
    counter.Call("step");
    EXPECT_EQ(counter.Call<std::int32_t>("step"), 10);
    EXPECT_EQ(counter.CallStatic<std::int32_t>("twice", 2), 4) << "a static call through an object";
    EXPECT_EQ(counter.Get<std::int32_t>("value"), 10) << "an instance field";
}

TEST_F(JavaRuntimeTest, EveryFailureIsAJavaExceptionForTheCaller) {
    struct Case {
        std::function<void()> call;
        std::string text;
    };
    JavaClass counterClass(kCounter);
    // An argument mismatch carries the short label the lambda passed, as in twice(String). A
    // result mismatch carries the full class name and is found after the lambda has run: twice(1)
    // yields the int 2, which is refused as a long because nothing is widened.
    const Case cases[] = {
        {[] { JavaClass("com.example.Missing"); }, "java.lang.ClassNotFoundException: com.example.Missing"},
        {[&] { counterClass.CallStatic("nothing"); },
         "java.lang.NoSuchMethodError: no static method com.example.Counter.nothing()"},
        {[&] { counterClass.CallStatic<std::int32_t>("twice", "21"); }, "java.lang.NoSuchMethodError: twice(String)"},
        {[&] { counterClass.CallStatic<std::int32_t>("twice", 1, 2); }, "java.lang.NoSuchMethodError: twice(int, int)"},
        {[&] { counterClass.CallStatic<std::int64_t>("twice", 1); },
         "java.lang.NoSuchMethodError: com.example.Counter.twice returns int, not long"},
        {[&] { counterClass.CallStatic<bool>("name", "x"); },
         "java.lang.NoSuchMethodError: com.example.Counter.name returns String, not boolean"},
        {[&] { counterClass.CallStatic("fail"); }, "java.lang.IllegalStateException: no"},
        {[&] { counterClass.GetStatic<std::int32_t>("MISSING"); },
         "java.lang.NoSuchFieldError: no static field com.example.Counter.MISSING"},
        {[] { JavaObject::New(kCounter); }, "java.lang.NoSuchMethodError: Counter.<init>()"},
        {[] { JavaObject::New(kCounter, 1).Get<bool>("missing"); },
         "java.lang.NoSuchFieldError: no field com.example.Counter.missing"},
        {[] { JavaObject::New(kCounter, 1).Get<bool>("value"); },
         "java.lang.NoSuchMethodError: com.example.Counter.value returns int, not boolean"},
        {[] { JavaObject().Get<bool>("value"); },
         "java.lang.NullPointerException: field value read from a null object"},
        {[] { JavaObject().Call("step"); }, "java.lang.NullPointerException: method step called on a null object"},
        {[] { JavaObject::New(kCounter, 1).Call("jump"); },
         "java.lang.NoSuchMethodError: no method com.example.Counter.jump()"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached when the call returned normally. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no exception: " << c.text;
        } catch (const JavaException& error) {
            EXPECT_EQ(std::string(error.what()), c.text);
        }
    }
}

TEST_F(JavaRuntimeTest, ARemovedClassFailsForHandlesMadeBefore) {
    // Both handles are made while the class exists, so what throws below is the later call and not
    // the making of a handle.
    JavaClass counterClass(kCounter);
    JavaObject counter = JavaObject::New(kCounter, 1);
    JavaRuntime::RemoveClass(kCounter);
    EXPECT_THROW(counterClass.CallStatic<std::int32_t>("twice", 1), JavaException);
    EXPECT_THROW(counter.Call("step"), JavaException);
    EXPECT_FALSE(JavaRuntime::HasClass(kCounter));
}

TEST_F(JavaRuntimeTest, TheObserverSeesEveryCallAndHowItEnded) {
    JavaClass counterClass(kCounter);
    JavaObject counter = JavaObject::New(kCounter, 3);
    counter.Call<std::int32_t>("step");
    counterClass.GetStatic<std::int64_t>("LIMIT");
    EXPECT_THROW(counterClass.CallStatic("fail"), JavaException);
    counterClass.CallStatic<std::int32_t>("twice", 4);
    // A call that returns ends its line with a result, and one that throws ends it with an error
    // in the same place. Creation has no result, and a field read has no arguments. The call to
    // twice after the failure shows that journalling goes on.
    EXPECT_EQ(
        m_Lines,
        (std::vector<std::string>{
            R"({"java":"new","class":"com.example.Counter","args":[3]})",
            R"({"java":"call","class":"com.example.Counter","method":"step","args":[],"result":3})",
            R"({"java":"field","class":"com.example.Counter","field":"LIMIT","result":1099511627776})",
            R"({"java":"static","class":"com.example.Counter","method":"fail","args":[],"error":"java.lang.IllegalStateException: no"})",
            R"({"java":"static","class":"com.example.Counter","method":"twice","args":[4],"result":8})",
        }));
}

TEST(JavaValue, NamesItsJavaTypeAndShowsItselfAsJson) {
    struct Named : JavaProxy {
        Named() : JavaProxy("com.example.Listener") {}
    };
    // The C++ type picks the Java type, so 7 is an int and the same number as int64_t is a long. A
    // null string or null object pointer loses its type and becomes plain null.
    const std::pair<JavaValue, std::string> cases[] = {
        {JavaValue(), "null null"},
        {JavaValue(true), "boolean true"},
        {JavaValue(7), "int 7"},
        {JavaValue(std::int64_t{7}), "long 7"},
        {JavaValue(1.5f), "float 1.5"},
        {JavaValue(2.5), "double 2.5"},
        {JavaValue("a\"b"), R"(String "a\"b")"},
        {JavaValue(JavaString()), "null null"},
        {JavaValue(JavaLongArray{1, 2}), "long[] [1,2]"},
        {JavaValue(JavaStringArray{"/a", "b"}), R"(String[] ["/a","b"])"},
        {JavaValue(std::make_shared<JavaInstance>("com.example.Thing")),
         R"(com.example.Thing {"object":"com.example.Thing"})"},
        {JavaValue(std::make_shared<Named>()), R"(com.example.Listener {"proxy":"com.example.Listener"})"},
        {JavaValue(std::shared_ptr<JavaInstance>()), "null null"},
    };
    // dump() without an indent writes compact JSON, which is why the expected arrays have no space
    // after the comma.
    for (const auto& [value, text] : cases) EXPECT_EQ(value.TypeName() + " " + value.ToJson().dump(), text);
}

TEST(JavaProxy, AMethodItDoesNotImplementIsNoSuchMethod) {
    // The base class is used directly, so no override stands in front of its own answer.
    JavaProxy proxy("com.example.Listener");
    EXPECT_THROW(proxy.Invoke("onAnything", {}), JavaException);
}

}  // namespace
}  // namespace Platform
