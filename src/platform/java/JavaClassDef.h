#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/java/JavaException.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaValue.h"

namespace Platform {

// What the Java side defines for one Java class: its public constructor (if
// any), its static methods and static fields, and its instance methods and
// instance fields, each by name. Overloads are not modelled: a method checks its own arguments
// (JavaArgsAs) and throws NoSuchMethodError for a signature it does not have.
// Members run on the calling thread; a class whose members share state
// guards it itself.
struct JavaClassDef {
    using Constructor = std::function<std::shared_ptr<JavaInstance>(const JavaArgs& args)>;
    using StaticMethod = std::function<JavaValue(const JavaArgs& args)>;
    using InstanceMethod = std::function<JavaValue(JavaInstance& self, const JavaArgs& args)>;
    using StaticField = std::function<JavaValue()>;
    using InstanceField = std::function<JavaValue(JavaInstance& self)>;

    std::string name;
    Constructor constructor;
    std::map<std::string, StaticMethod> staticMethods;
    std::map<std::string, InstanceMethod> methods;
    std::map<std::string, StaticField> staticFields;
    std::map<std::string, InstanceField> fields;
};

namespace JavaArgsDetail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// An argument as T, where a null matches String (JavaString), objects and proxies.
template <class T>
std::optional<T> ArgAs(const JavaValue& value) {
    if constexpr (std::is_same_v<T, JavaString>) {
        if (value.IsNull()) return JavaString{};
        if (const std::string* text = value.As<std::string>()) return JavaString{*text};
        return std::nullopt;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value.IsNull()) return T{};
        if (const T* held = value.As<T>()) return *held;
        return std::nullopt;
    } else {
        if (const T* held = value.As<T>()) return *held;
        return std::nullopt;
    }
}

template <class... T, std::size_t... I>
std::tuple<T...> Unpack(const JavaArgs& args, const std::string& method, std::index_sequence<I...>) {
    std::tuple<std::optional<T>...> read{ArgAs<T>(args[I])...};
    if (!(std::get<I>(read).has_value() && ...)) throw JavaException::NoSuchMethod(method + JavaSignature(args));
    return std::tuple<T...>{std::move(*std::get<I>(read))...};
}

}  // namespace JavaArgsDetail

// The arguments of a call to `method` as exactly the types T (bool,
// std::int32_t, std::int64_t, float, double, std::string for a non-null
// String, JavaString, JavaLongArray, JavaStringArray, std::shared_ptr<JavaInstance>,
// std::shared_ptr<JavaProxy>), or NoSuchMethodError naming the signature
// that was called.
template <class... T>
std::tuple<T...> JavaArgsAs(const JavaArgs& args, const std::string& method) {
    if (args.size() != sizeof...(T)) throw JavaException::NoSuchMethod(method + JavaSignature(args));
    return JavaArgsDetail::Unpack<T...>(args, method, std::index_sequence_for<T...>{});
}

// The one argument of a call to `method`, as JavaArgsAs<T> reads it.
template <class T>
T JavaArgAs(const JavaArgs& args, const std::string& method) {
    return std::get<0>(JavaArgsAs<T>(args, method));
}

}  // namespace Platform
