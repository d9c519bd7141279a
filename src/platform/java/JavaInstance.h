#pragma once

#include <string>

namespace Platform {

// An object living on the Java side: what a JavaObject handle refers to.
// The Java side derives its own objects from it to keep their state.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : m_ClassName(std::move(className)) {}
    virtual ~JavaInstance() = default;
    JavaInstance(const JavaInstance&) = delete;
    JavaInstance& operator=(const JavaInstance&) = delete;

    const std::string& ClassName() const { return m_ClassName; }

private:
    std::string m_ClassName;
};

// A java.lang.Class object: a class passed as a value.
class JavaClassObject : public JavaInstance {
public:
    explicit JavaClassObject(std::string name) : JavaInstance("java.lang.Class"), m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

}  // namespace Platform
