#pragma once

#include <string>

namespace Engine {

// A component that takes messages sent to its object by method name
// (ObjectMessage): the way the Java side calls back a scene object it knows
// by name. Returns whether it has a method of that name.
class IMessageTarget {
public:
    virtual ~IMessageTarget() = default;
    virtual bool ReceiveMessage(const std::string& method, const std::string& argument) = 0;
};

}  // namespace Engine
