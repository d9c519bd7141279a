#include "platform/java/JavaCallRecord.h"

#include "engine/base/CompactJson.h"

namespace Platform {
namespace {

const char* KindText(JavaCallKind kind) {
    switch (kind) {
        case JavaCallKind::New: return "new";
        case JavaCallKind::Static: return "static";
        case JavaCallKind::Instance: return "call";
        case JavaCallKind::Field: return "field";
    }
    return "static";
}

}  // namespace

std::string JavaCallRecord::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["java"] = KindText(kind);
    line["class"] = className;
    if (kind == JavaCallKind::Field) {
        line["field"] = member;
    } else {
        if (kind != JavaCallKind::New) line["method"] = member;
        line["args"] = args;
    }
    if (!result.is_null()) line["result"] = result;
    if (!error.empty()) line["error"] = error;
    return Engine::CompactJson(line);
}

}  // namespace Platform
