#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

class JavaInstance;
class JavaProxy;
class JavaObject;
class JavaClass;

// A Java String, which may be null.
using JavaString = std::optional<std::string>;
using JavaLongArray = std::vector<std::int64_t>;
using JavaStringArray = std::vector<std::string>;
using JavaByteArray = std::vector<std::int8_t>;
// A Java byte[], which may be null.
using JavaBytes = std::optional<JavaByteArray>;

// One value as it crosses the Java bridge, in either direction: null, a
// boolean, int, long, float or double, a String, a long[], a String[], a byte[], an object (an
// instance of a Java class, a java.lang.Class among them) or a C++ proxy of a
// Java interface. Types are exact, as in a Java method signature: an int is
// not a long and a String is not an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : m_Data(value) {}
    JavaValue(std::int32_t value) : m_Data(value) {}
    JavaValue(std::int64_t value) : m_Data(value) {}
    JavaValue(float value) : m_Data(value) {}
    JavaValue(double value) : m_Data(value) {}
    JavaValue(std::string value) : m_Data(std::move(value)) {}
    JavaValue(const char* value) : m_Data(std::string(value)) {}
    JavaValue(const JavaString& value);
    JavaValue(JavaLongArray value) : m_Data(std::move(value)) {}
    JavaValue(JavaStringArray value) : m_Data(std::move(value)) {}
    JavaValue(JavaByteArray value) : m_Data(std::move(value)) {}
    JavaValue(std::shared_ptr<JavaInstance> object);
    JavaValue(std::shared_ptr<JavaProxy> proxy);
    JavaValue(const JavaObject& object);
    // The class's java.lang.Class object.
    JavaValue(const JavaClass& javaClass);

    bool IsNull() const;

    // The held value when it is exactly of type T, otherwise null. A null
    // object reads as null for every T.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_Data);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&m_Data);
    }

    // The Java type as a signature names it: "boolean", "int", "long",
    // "float", "double", "String", "long[]", "String[]", "byte[]", the class name of an object,
    // the interface of a proxy, or "null".
    std::string TypeName() const;

    // The value as the call journal shows it: JSON scalars and arrays; an
    // object as {"object": class name}, a proxy as {"proxy": interface}, a
    // byte[] as {"bytes": its length} (buffers stay out of the journal).
    nlohmann::ordered_json ToJson() const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaLongArray,
                 JavaStringArray, JavaByteArray, std::shared_ptr<JavaInstance>, std::shared_ptr<JavaProxy>>
        m_Data;
};

using JavaArgs = std::vector<JavaValue>;

// "(int, String)": the argument types of a call, for error texts.
std::string JavaSignature(const JavaArgs& args);

}  // namespace Platform
