#pragma once

#include <memory>
#include <string>

#include "platform/java/JavaObject.h"
#include "shell/tmx/Request.h"

namespace Quorvel::TMX {

// The shell's side of the XR SDK's one Java entry point,
// com.quorvel.orrincallbridge.OrrinCallBridge: a request goes as its JSON
// text to onOrrinCall, and the Java object that comes back is read with the
// bridge's converters. The bridge class is bound on first use. Nothing is
// caught: a bridge failure reaches the caller. Main thread only.
class CallBridge {
public:
    CallBridge() = delete;

    static Platform::JavaObject callAndroid(const Request& request);
    static std::string createBaseRequest(const Request& request);

    // Both write into the one shared callback and return it: attach it and
    // send the request before the next createCallback.
    static std::shared_ptr<Request::Callback> createCallback(const std::string& name, const std::string& method);
    static std::shared_ptr<Request::Callback> createCallback(const std::string& name, const std::string& method,
                                                             const std::string& param);

    static bool covertBool(const Platform::JavaObject& result);
    static int covertInt(const Platform::JavaObject& result);
    static Platform::JavaString covertString(const Platform::JavaObject& result);
    static Platform::JavaString fromObject2Json(const Platform::JavaObject& result);
    static void registerStaticService(const std::string& serviceClass);

    // Forgets the bound class (tests: a new Android side).
    static void Reset();
};

}  // namespace Quorvel::TMX
