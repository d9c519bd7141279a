#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

enum class JavaCallKind { New, Static, Instance, Field };

// One call that crossed the Java bridge into the Java side, as the Java side
// journals it: what was called, with which arguments, and how it ended.
struct JavaCallRecord {
    JavaCallKind kind = JavaCallKind::Static;
    std::string className;
    std::string member;                                             // method or field; empty for New
    nlohmann::ordered_json args = nlohmann::ordered_json::array();  // JavaValue::ToJson of each argument
    nlohmann::ordered_json result;                                  // null for void, null results and failures
    std::string error;                                              // the Java exception's text, when it failed

    // One compact JSON line:
    // {"java":"static","class":"…","method":"…","args":[…],"result":…} with
    // "new" (no method), "call" (an instance method) or "field" ("field"
    // instead of "method", no args); "result" only when not null, "error"
    // only when the call failed.
    std::string ToJsonLine() const;
};

}  // namespace Platform
