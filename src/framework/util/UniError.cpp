#include "framework/util/UniError.h"

#include "engine/core/Debug.h"

namespace VadevFramework {

std::string UniError::Line(std::string_view cls, std::string_view func, std::initializer_list<Field> fields,
                           std::string_view info) {
    std::string line = "## Uni Error ## Cls:";
    line += cls;
    line += " Func:";
    line += func;
    for (const Field& field : fields) {
        line += ' ';
        line += field.label;
        line += ':';
        line += field.value;
    }
    line += " Info:";
    line += info;
    return line;
}

void UniError::Log(std::string_view cls, std::string_view func, std::string_view info) { Log(cls, func, {}, info); }

void UniError::Log(std::string_view cls, std::string_view func, std::initializer_list<Field> fields,
                   std::string_view info) {
    Engine::Debug::LogError(Line(cls, func, fields, info));
}

}  // namespace VadevFramework
