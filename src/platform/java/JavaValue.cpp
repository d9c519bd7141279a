/*
 * Builds bridge values from nullable C++ ones and describes them as Java type names or journal
 * JSON. A null string, object or proxy is stored as std::monostate, so IsNull is one test and the
 * visitors dereference pointers without checking; a value whose pointer was moved out through As
 * must not be described afterwards. A type added to the variant needs an overload in both
 * visitors.
 */
#include "platform/java/JavaValue.h"

#include <nlohmann/json.hpp>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace Platform {

JavaValue::JavaValue(const JavaString& value) {
    // Tests presence, not length: an empty string stays a String and only a missing one becomes
    // null.
    if (value) m_Data = *value;
}

JavaValue::JavaValue(std::shared_ptr<JavaInstance> object) {
    if (object) m_Data = std::move(object);
}

JavaValue::JavaValue(std::shared_ptr<JavaProxy> proxy) {
    if (proxy) m_Data = std::move(proxy);
}

JavaValue::JavaValue(const JavaObject& object) : JavaValue(object.Instance()) {}

// The class travels as an ordinary object, so it reads back through As as a JavaInstance pointer.
JavaValue::JavaValue(const JavaClass& javaClass)
    : JavaValue(std::static_pointer_cast<JavaInstance>(javaClass.ClassObject())) {}

bool JavaValue::IsNull() const { return std::holds_alternative<std::monostate>(m_Data); }

std::string JavaValue::TypeName() const {
    struct Namer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "boolean"; }
        std::string operator()(std::int32_t) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const JavaLongArray&) const { return "long[]"; }
        std::string operator()(const JavaStringArray&) const { return "String[]"; }
        std::string operator()(const JavaByteArray&) const { return "byte[]"; }
        std::string operator()(const std::shared_ptr<JavaInstance>& object) const { return object->ClassName(); }
        std::string operator()(const std::shared_ptr<JavaProxy>& proxy) const { return proxy->JavaInterface(); }
    };
    return std::visit(Namer{}, m_Data);
}

nlohmann::ordered_json JavaValue::ToJson() const {
    using OrderedJson = nlohmann::ordered_json;
    struct Writer {
        OrderedJson operator()(std::monostate) const { return nullptr; }
        OrderedJson operator()(bool flag) const { return flag; }
        OrderedJson operator()(std::int32_t number) const { return number; }
        OrderedJson operator()(std::int64_t number) const { return number; }
        // The JSON value stores a float as a double, so 0.1f shows up as 0.10000000149011612.
        OrderedJson operator()(float number) const { return number; }
        OrderedJson operator()(double number) const { return number; }
        OrderedJson operator()(const std::string& text) const { return text; }
        OrderedJson operator()(const JavaLongArray& numbers) const { return numbers; }
        OrderedJson operator()(const JavaStringArray& texts) const { return texts; }
        // One inner pair that starts with a string becomes a JSON object, so three bytes give
        // {"bytes": 3}.
        OrderedJson operator()(const JavaByteArray& bytes) const { return OrderedJson{{"bytes", bytes.size()}}; }
        OrderedJson operator()(const std::shared_ptr<JavaInstance>& object) const {
            return OrderedJson{{"object", object->ClassName()}};
        }
        OrderedJson operator()(const std::shared_ptr<JavaProxy>& proxy) const {
            return OrderedJson{{"proxy", proxy->JavaInterface()}};
        }
    };
    return std::visit(Writer{}, m_Data);
}

std::string JavaSignature(const JavaArgs& args) {
    std::string signature = "(";
    // An int and a null give "(int, null)", as a null carries no type of its own; no arguments
    // give "()".
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) signature += ", ";
        signature += args[i].TypeName();
    }
    return signature + ")";
}

}  // namespace Platform
