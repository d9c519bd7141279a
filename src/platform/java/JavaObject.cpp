/*
 * Builds the error for a result whose Java type differs from the requested one.
 */
#include "platform/java/JavaObject.h"

namespace Platform::JavaResult {

void Mismatch(const JavaValue& value, const std::string& where, const char* wanted) {
    throw JavaException::NoSuchMethod(where + " returns " + value.TypeName() + ", not " + wanted);
}

}  // namespace Platform::JavaResult
