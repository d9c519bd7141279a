/*
 * Sends requests to the Java bridge class and reads the results through static calls on that same
 * class. All calls go through bridge(), which binds the class when it is first needed. Callbacks
 * are not created anew: one shared object is refilled, so its contents belong to the latest
 * createCallback.
 */
#include "shell/tmx/CallBridge.h"

#include <optional>

#include "platform/java/JavaClass.h"

namespace Quorvel::TMX {
namespace {

using Platform::JavaClass;
using Platform::JavaObject;

constexpr const char* kBridgeClassName = "com.quorvel.orrincallbridge.OrrinCallBridge";

std::optional<JavaClass>& BoundBridge() {
    // Held in a function so that nothing is bound during static initialisation; Reset empties the
    // optional and the next call binds again.
    static std::optional<JavaClass> bridge;
    return bridge;
}

const JavaClass& bridge() {
    std::optional<JavaClass>& bound = BoundBridge();
    // If binding throws, the optional stays empty and the next call tries again. The returned
    // reference is valid only until Reset.
    if (!bound) bound.emplace(kBridgeClassName);
    return *bound;
}

const std::shared_ptr<Request::Callback>& joinCallback() {
    static const auto callback = std::make_shared<Request::Callback>();
    return callback;
}

}  // namespace

JavaObject CallBridge::callAndroid(const Request& request) {
    return bridge().CallStatic<JavaObject>("onOrrinCall", createBaseRequest(request));
}

std::string CallBridge::createBaseRequest(const Request& request) { return request.ToJson(); }

std::shared_ptr<Request::Callback> CallBridge::createCallback(const std::string& name, const std::string& method) {
    // Passes an empty param on purpose: the shared callback would otherwise still carry the one
    // from an earlier call.
    return createCallback(name, method, std::string());
}

std::shared_ptr<Request::Callback> CallBridge::createCallback(const std::string& name, const std::string& method,
                                                              const std::string& param) {
    // A request keeps a pointer to this object, not a copy, so refilling it also changes the
    // callback of a request not yet turned into JSON.
    const auto& callback = joinCallback();
    callback->name = name;
    callback->method = method;
    callback->param = param;
    return callback;
}

bool CallBridge::covertBool(const JavaObject& result) { return bridge().CallStatic<bool>("ConvertBoolean", result); }

int CallBridge::covertInt(const JavaObject& result) { return bridge().CallStatic<int>("ConvertInt", result); }

Platform::JavaString CallBridge::covertString(const JavaObject& result) {
    return bridge().CallStatic<Platform::JavaString>("ConvertString", result);
}

Platform::JavaString CallBridge::fromObject2Json(const JavaObject& result) {
    return bridge().CallStatic<Platform::JavaString>("fromObject2Json", result);
}

void CallBridge::registerStaticService(const std::string& serviceClass) {
    // The service goes over as a Java class object, not as its name.
    bridge().CallStatic("registerStaticService", JavaClass(serviceClass));
}

void CallBridge::Reset() { BoundBridge().reset(); }

}  // namespace Quorvel::TMX
