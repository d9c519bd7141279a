#pragma once

#include <memory>
#include <string>

#include "platform/java/JavaObject.h"

namespace Platform {

// A handle to a Java class by its full name ("com.example.Foo", nested
// classes with "$"), as the engine's bridge gives it: static calls with typed
// arguments and results, and static fields. Making a handle for a class the
// Java side does not have throws ClassNotFoundException; so does any later
// use once the class is gone. Callable from any thread.
class JavaClass {
public:
    explicit JavaClass(std::string className);

    template <class R = void, class... A>
    R CallStatic(const std::string& method, const A&... args) const {
        JavaValue result = JavaRuntime::CallStatic(m_ClassName, method, JavaArgs{JavaValue(args)...});
        return JavaResult::As<R>(result, m_ClassName + "." + method);
    }

    template <class R>
    R GetStatic(const std::string& field) const {
        return JavaResult::As<R>(JavaRuntime::GetStatic(m_ClassName, field), m_ClassName + "." + field);
    }

    const std::string& ClassName() const { return m_ClassName; }
    // The class's java.lang.Class object, for passing the class as a value.
    const std::shared_ptr<JavaClassObject>& ClassObject() const { return m_ClassObject; }

private:
    std::string m_ClassName;
    std::shared_ptr<JavaClassObject> m_ClassObject;
};

}  // namespace Platform
