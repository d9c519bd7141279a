#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The full name of a type in the dotted form the log lines use:
// VadevFramework::Timer reads "VadevFramework.Timer".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace Engine
