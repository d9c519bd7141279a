/*
 * Finds the members of registered classes, runs them and reports the outcome. An entry point
 * builds a record from its arguments, then passes Journaled a lambda that looks up the class and
 * the member and calls it; lookup failures are thrown inside that lambda, so they are journaled
 * too. The class table and the observer share one mutex, which is released before a member or the
 * observer runs, so either may call back into the runtime.
 */
#include "platform/java/JavaRuntime.h"

#include <exception>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "platform/java/JavaCallRecord.h"

namespace Platform {
namespace {

// Definitions are shared and const: a class is replaced whole, so a caller can go on reading one
// without the lock.
struct Table {
    std::mutex lock;
    std::unordered_map<std::string, std::shared_ptr<const JavaClassDef>> classes;
    JavaRuntime::Observer observer;
};

// Never destroyed: a Java thread may still call in while the process exits.
Table& TheTable() {
    static Table* const table = new Table();
    return *table;
}

// The returned shared_ptr keeps the definition alive for the running call, even if another thread
// removes or replaces the class meanwhile.
std::shared_ptr<const JavaClassDef> Find(const std::string& className) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    auto found = table.classes.find(className);
    if (found == table.classes.end()) throw JavaException::ClassNotFound(className);
    return found->second;
}

void Report(const JavaCallRecord& record) {
    // A copy is called after the lock is released: std::mutex is not recursive, so an observer
    // that used the runtime under it would deadlock.
    JavaRuntime::Observer observer;
    {
        Table& table = TheTable();
        std::lock_guard guard(table.lock);
        observer = table.observer;
    }
    if (observer) observer(record);
}

JavaCallRecord MakeRecord(JavaCallKind kind, const std::string& className, const std::string& member,
                          const JavaArgs& args) {
    JavaCallRecord record;
    record.kind = kind;
    record.className = className;
    record.member = member;
    for (const JavaValue& arg : args) record.args.push_back(arg.ToJson());
    return record;
}

// Runs `call` and journals it; the record is complete before the caller sees the outcome.
template <class Call>
auto Journaled(JavaCallRecord record, Call&& call) {
    try {
        auto result = call();
        // New yields an instance pointer, not a JavaValue, so its record gets no result here.
        if constexpr (std::is_same_v<decltype(result), JavaValue>) record.result = result.ToJson();
        Report(record);
        return result;
    } catch (const std::exception& error) {
        record.error = error.what();
        Report(record);
        throw;
    }
}

}  // namespace

void JavaRuntime::DefineClass(std::shared_ptr<const JavaClassDef> definition) {
    if (!definition) return;
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    const std::string name = definition->name;
    table.classes[name] = std::move(definition);
}

void JavaRuntime::RemoveClass(const std::string& className) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    // Objects of the class live on, but a later call on one fails, as CallInstance looks the class
    // up by name again.
    table.classes.erase(className);
}

bool JavaRuntime::HasClass(const std::string& className) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    return table.classes.count(className) != 0;
}

void JavaRuntime::SetObserver(Observer observer) {
    Table& table = TheTable();
    std::lock_guard guard(table.lock);
    table.observer = std::move(observer);
}

std::shared_ptr<JavaInstance> JavaRuntime::New(const std::string& className, const JavaArgs& args) {
    return Journaled(MakeRecord(JavaCallKind::New, className, "", args), [&] {
        auto definition = Find(className);
        if (!definition->constructor) throw JavaException::NoSuchMethod(className + ".<init>" + JavaSignature(args));
        std::shared_ptr<JavaInstance> instance = definition->constructor(args);
        // A constructor that returns null counts as a failure, so a successful New never gives a
        // null object.
        if (!instance) throw JavaException::NullPointer(className + ".<init> made no object");
        return instance;
    });
}

JavaValue JavaRuntime::CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) {
    return Journaled(MakeRecord(JavaCallKind::Static, className, method, args), [&] {
        auto definition = Find(className);
        auto found = definition->staticMethods.find(method);
        // The lookup goes by name alone; argument types only fill in the error text. A missing
        // load on Shop, called with an int and a String, reads "no static method Shop.load(int,
        // String)".
        if (found == definition->staticMethods.end())
            throw JavaException::NoSuchMethod("no static method " + className + "." + method + JavaSignature(args));
        return found->second(args);
    });
}

JavaValue JavaRuntime::CallInstance(const std::shared_ptr<JavaInstance>& self, const std::string& method,
                                    const JavaArgs& args) {
    // Read before the null check so that a call on null still gets a record, with an empty class
    // name.
    const std::string className = self ? self->ClassName() : std::string();
    return Journaled(MakeRecord(JavaCallKind::Instance, className, method, args), [&] {
        if (!self) throw JavaException::NullPointer("method " + method + " called on a null object");
        auto definition = Find(className);
        auto found = definition->methods.find(method);
        if (found == definition->methods.end())
            throw JavaException::NoSuchMethod("no method " + className + "." + method + JavaSignature(args));
        return found->second(*self, args);
    });
}

JavaValue JavaRuntime::GetStatic(const std::string& className, const std::string& field) {
    return Journaled(MakeRecord(JavaCallKind::Field, className, field, {}), [&] {
        auto definition = Find(className);
        auto found = definition->staticFields.find(field);
        if (found == definition->staticFields.end())
            throw JavaException::NoSuchField("no static field " + className + "." + field);
        // The field entry is a callable that runs on each read, not a stored value.
        return found->second();
    });
}

JavaValue JavaRuntime::GetField(const std::shared_ptr<JavaInstance>& self, const std::string& field) {
    const std::string className = self ? self->ClassName() : std::string();
    return Journaled(MakeRecord(JavaCallKind::Field, className, field, {}), [&] {
        // Thrown inside the lambda, as in CallInstance, so the failed read is reported before the
        // caller sees it.
        if (!self) throw JavaException::NullPointer("field " + field + " read from a null object");
        auto definition = Find(className);
        auto found = definition->fields.find(field);
        if (found == definition->fields.end()) throw JavaException::NoSuchField("no field " + className + "." + field);
        return found->second(*self);
    });
}

}  // namespace Platform
