#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace Quorvel::TMX {

// One request to the XR SDK's call bridge, built in one chain and sent at
// once with CallBridge::callAndroid:
//
//   CallBridge::callAndroid(Request::Build().Name("QVVoice.commit"));
//
// Every request's parameters live in the one shared list: the next Build()
// empties the list that earlier requests refer to, so a request is sent
// before the next one is built. Main thread only.
class Request {
public:
    // Where the Android side is to send its answer: a scene object, its
    // method and an optional parameter.
    struct Callback {
        std::string name;
        std::string method;
        std::string param;
    };

    // A new request; empties the shared parameter list.
    static Request Build();

    Request& Name(std::string service_method);
    // Appends {"name": "key","value": "value"} to the shared list and makes
    // it this request's args. The value is written as its text: "True" or
    // "False" for a flag, an int in decimal, a string as it is, nothing for
    // null; quotes, backslashes and control characters in the key and the
    // value are escaped as JSON requires.
    Request& Param(const std::string& key, const Engine::Value& value);
    Request& AndroidCallback(std::shared_ptr<Callback> callback);

    // {"name":…,"args":[…],"callback":{"name":…,"method":…,"param":…}}: a
    // missing list as [], a missing callback as three empty strings.
    std::string ToJson() const;

    std::string name;
    std::shared_ptr<std::vector<std::string>> args;
    std::shared_ptr<Callback> callback;

private:
    static const std::shared_ptr<std::vector<std::string>>& cmdlist();
};

}  // namespace Quorvel::TMX
