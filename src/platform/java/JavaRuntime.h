#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/java/JavaClassDef.h"
#include "platform/java/JavaValue.h"

namespace Platform {

struct JavaCallRecord;

// The process's Java environment as the bridge sees it: the classes the Java
// side has defined, by full name, and the one way into them. Every call,
// construction and field read goes through here: the member is looked
// up at the time of the call (a class removed since is ClassNotFound), run
// on the caller's thread, and reported to the observer as a JavaCallRecord,
// whether it returned or threw; a failure is then rethrown to the caller as a
// JavaException. Callable from any thread: the class table has one lock,
// which is not held while a member runs or the observer is told.
class JavaRuntime {
public:
    using Observer = std::function<void(const JavaCallRecord& record)>;

    JavaRuntime() = delete;

    // Replaces a class of the same name.
    static void DefineClass(std::shared_ptr<const JavaClassDef> definition);
    static void RemoveClass(const std::string& className);
    static bool HasClass(const std::string& className);
    // Receives every call from now on; an empty observer stops the reports.
    static void SetObserver(Observer observer);

    static std::shared_ptr<JavaInstance> New(const std::string& className, const JavaArgs& args);
    static JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args);
    static JavaValue CallInstance(const std::shared_ptr<JavaInstance>& self, const std::string& method,
                                  const JavaArgs& args);
    static JavaValue GetStatic(const std::string& className, const std::string& field);
    static JavaValue GetField(const std::shared_ptr<JavaInstance>& self, const std::string& field);
};

}  // namespace Platform
