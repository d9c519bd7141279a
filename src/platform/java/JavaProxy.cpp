/*
 * Supplies the fallback for interface methods without an implementation: an error naming the
 * interface, method and argument types.
 */
#include "platform/java/JavaProxy.h"

#include "platform/java/JavaException.h"

namespace Platform {

JavaValue JavaProxy::Invoke(const std::string& methodName, const JavaArgs& args) {
    throw JavaException::NoSuchMethod("no method " + m_JavaInterface + "." + methodName + JavaSignature(args) +
                                      " in its proxy");
}

}  // namespace Platform
