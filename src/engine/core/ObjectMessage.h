#pragma once

#include <string>

namespace Engine {

// Delivers a message by object name and method name with one text
// argument, as the engine delivers the Java side's callbacks: to every
// IMessageTarget component of the first object of that name active in the
// hierarchy. An unknown object, or one none of whose components has the
// method, gets a warning line and nothing else. A receiver's exception is
// logged and ends only that delivery. Main thread only (the Java side
// queues its callbacks to the main thread first).
class ObjectMessage {
public:
    ObjectMessage() = delete;
    // True when some component had the method.
    static bool Send(const std::string& objectName, const std::string& method, const std::string& argument);
};

}  // namespace Engine
