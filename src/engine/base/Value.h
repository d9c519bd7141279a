#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Engine {

// One boxed parameter as it travels in an object array (event parameters,
// message arguments): null, bool, int, 64-bit int, float, double, text, or a
// shared object of any class. ToString gives the text the receiver reads
// back: "True"/"False" for flags, the shortest round-trip text for numbers,
// the empty text for null.
class Value {
public:
    struct Object {
        std::shared_ptr<void> pointer;
        const std::type_info* type = nullptr;
        bool operator==(const Object& other) const { return pointer == other.pointer; }
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_Data(value) {}
    Value(int value) : m_Data(value) {}
    Value(std::int64_t value) : m_Data(value) {}
    Value(float value) : m_Data(value) {}
    Value(double value) : m_Data(value) {}
    Value(std::string value) : m_Data(std::move(value)) {}
    Value(std::string_view value) : m_Data(std::string(value)) {}
    Value(const char* value) : m_Data(std::string(value)) {}

    template <class T>
    static Value FromObject(std::shared_ptr<T> object) {
        Value value;
        if (object)
            value.m_Data = Object{
                std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(object)), &typeid(T)};
        return value;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Data); }

    // The held value when it is exactly of type T (for objects: a shared_ptr<T>
    // boxed as T), otherwise null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_Data);
    }

    template <class T>
    std::shared_ptr<T> AsObject() const {
        const Object* object = std::get_if<Object>(&m_Data);
        if (!object || *object->type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(object->pointer);
    }

    // The held value of type T; a value of another type raises std::bad_cast,
    // as an invalid cast of a boxed object does.
    template <class T>
    const T& Get() const {
        if (const T* held = As<T>()) return *held;
        throw std::bad_cast();
    }

    std::string ToString() const;

    bool operator==(const Value& other) const { return m_Data == other.m_Data; }

private:
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Object> m_Data;
};

// The parameter array of an event or a message.
using ObjectArray = std::vector<Value>;

}  // namespace Engine
