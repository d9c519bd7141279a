#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A Java exception that crossed the bridge: a class or member that does not
// exist, arguments that match no method, or an exception thrown by the Java
// code itself. The text reads as Java prints it: the exception's class name,
// ": " and its message ("java.lang.NoSuchMethodError: ...").
class JavaException : public std::runtime_error {
public:
    JavaException(const std::string& javaClass, const std::string& message)
        : std::runtime_error(javaClass + ": " + message) {}

    static JavaException ClassNotFound(const std::string& className) {
        return JavaException("java.lang.ClassNotFoundException", className);
    }
    static JavaException NoSuchMethod(const std::string& message) {
        return JavaException("java.lang.NoSuchMethodError", message);
    }
    static JavaException NoSuchField(const std::string& message) {
        return JavaException("java.lang.NoSuchFieldError", message);
    }
    static JavaException NullPointer(const std::string& message) {
        return JavaException("java.lang.NullPointerException", message);
    }
    static JavaException IllegalArgument(const std::string& message) {
        return JavaException("java.lang.IllegalArgumentException", message);
    }
    static JavaException Json(const std::string& message) { return JavaException("org.json.JSONException", message); }
};

}  // namespace Platform
