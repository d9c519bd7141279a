#include "platform/java/JavaClass.h"

namespace Platform {

JavaClass::JavaClass(std::string className) : m_ClassName(std::move(className)) {
    if (!JavaRuntime::HasClass(m_ClassName)) throw JavaException::ClassNotFound(m_ClassName);
    m_ClassObject = std::make_shared<JavaClassObject>(m_ClassName);
}

}  // namespace Platform
