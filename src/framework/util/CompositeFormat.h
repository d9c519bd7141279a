#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace VadevFramework {

// Fills a composite format: "{n}" takes the text of argument n
// (Value::ToString), "{{" and "}}" stand for single braces. A placeholder may
// carry an alignment ("{0,5}" pads to 5 on the left, "{0,-5}" on the right)
// and a format ("{0:D2}"): "D" with an optional digit count pads an integer
// with zeros; on a text or a flag any format is ignored. Stateless; callable
// from any thread.
class CompositeFormat {
public:
    // The filled text; nothing, with `error` set, when a brace does not pair
    // up, a placeholder names no argument, or a format does not apply.
    [[nodiscard]] static std::optional<std::string> Apply(std::string_view format, const Engine::ObjectArray& args,
                                                          std::string& error);
};

}  // namespace VadevFramework
