#pragma once

#include <string>

#include "platform/java/JavaValue.h"

namespace Platform {

// A C++ object that implements a Java interface, handed to the Java side as
// a value. The Java side calls Invoke with the interface method's name and
// arguments, on one of its own threads: an implementation does only what is
// safe there (typically it queues work on the main-thread dispatcher). An
// exception thrown by Invoke is a Java exception on the Java side.
class JavaProxy {
public:
    explicit JavaProxy(std::string javaInterface) : m_JavaInterface(std::move(javaInterface)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& JavaInterface() const { return m_JavaInterface; }

    // The base implements no method: it throws NoSuchMethodError.
    virtual JavaValue Invoke(const std::string& methodName, const JavaArgs& args);
    // The same call from a caller that built the arguments for it alone: an
    // implementation may move them out. The base calls Invoke.
    virtual JavaValue InvokeTaking(const std::string& methodName, JavaArgs&& args) { return Invoke(methodName, args); }

private:
    std::string m_JavaInterface;
};

}  // namespace Platform
