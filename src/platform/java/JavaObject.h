#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaRuntime.h"
#include "platform/java/JavaValue.h"

namespace Platform {

class JavaObject;

namespace JavaResult {

// A call's result as R: void, bool, std::int32_t, std::int64_t, float,
// double, JavaString, JavaBytes (a byte[] or null) or JavaObject. A result of another Java type means the
// method has another signature: NoSuchMethodError, naming `where`.
template <class R>
R As(const JavaValue& value, const std::string& where);

}  // namespace JavaResult

// A handle to a Java object (or null), as the engine's bridge gives it:
// made with New, called with Call (instance methods) or CallStatic (static
// methods of the object's class), each with typed arguments and a typed
// result, its fields read with Get. Every failure is a JavaException thrown to the caller. Copies
// refer to the same object. Callable from any thread.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : m_Instance(std::move(instance)) {}

    // new className(args...)
    template <class... A>
    static JavaObject New(const std::string& className, const A&... args) {
        return JavaObject(JavaRuntime::New(className, JavaArgs{JavaValue(args)...}));
    }

    template <class R = void, class... A>
    R Call(const std::string& method, const A&... args) const {
        JavaValue result = JavaRuntime::CallInstance(m_Instance, method, JavaArgs{JavaValue(args)...});
        return JavaResult::As<R>(result, ClassName() + "." + method);
    }

    template <class R = void, class... A>
    R CallStatic(const std::string& method, const A&... args) const {
        if (!m_Instance) throw JavaException::NullPointer("static method " + method + " called through a null object");
        JavaValue result = JavaRuntime::CallStatic(ClassName(), method, JavaArgs{JavaValue(args)...});
        return JavaResult::As<R>(result, ClassName() + "." + method);
    }

    // The object's field, as R.
    template <class R>
    R Get(const std::string& field) const {
        return JavaResult::As<R>(JavaRuntime::GetField(m_Instance, field), ClassName() + "." + field);
    }

    bool IsNull() const { return m_Instance == nullptr; }
    // Empty for null.
    std::string ClassName() const { return m_Instance ? m_Instance->ClassName() : std::string(); }
    const std::shared_ptr<JavaInstance>& Instance() const { return m_Instance; }

private:
    std::shared_ptr<JavaInstance> m_Instance;
};

namespace JavaResult {

[[noreturn]] void Mismatch(const JavaValue& value, const std::string& where, const char* wanted);

template <class R>
constexpr const char* PrimitiveName() {
    if constexpr (std::is_same_v<R, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<R, std::int32_t>)
        return "int";
    else if constexpr (std::is_same_v<R, std::int64_t>)
        return "long";
    else if constexpr (std::is_same_v<R, float>)
        return "float";
    else
        return "double";
}

template <class R>
R As(const JavaValue& value, const std::string& where) {
    if constexpr (std::is_void_v<R>) {
        (void)value;
        (void)where;
    } else if constexpr (std::is_same_v<R, JavaString>) {
        if (value.IsNull()) return JavaString{};
        if (const std::string* text = value.As<std::string>()) return JavaString{*text};
        Mismatch(value, where, "String");
    } else if constexpr (std::is_same_v<R, JavaBytes>) {
        if (value.IsNull()) return JavaBytes{};
        if (const auto* bytes = value.As<JavaByteArray>()) return JavaBytes{*bytes};
        Mismatch(value, where, "byte[]");
    } else if constexpr (std::is_same_v<R, JavaObject>) {
        if (value.IsNull()) return JavaObject();
        if (const auto* instance = value.As<std::shared_ptr<JavaInstance>>()) return JavaObject(*instance);
        Mismatch(value, where, "an object");
    } else {
        static_assert(std::is_same_v<R, bool> || std::is_same_v<R, std::int32_t> || std::is_same_v<R, std::int64_t> ||
                          std::is_same_v<R, float> || std::is_same_v<R, double>,
                      "a Java result is void, a primitive, JavaString, JavaBytes or JavaObject");
        if (const R* held = value.As<R>()) return *held;
        Mismatch(value, where, PrimitiveName<R>());
    }
}

}  // namespace JavaResult

}  // namespace Platform
