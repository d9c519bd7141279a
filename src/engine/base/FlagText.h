#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// A flag read back from its text, as Value::ToString and the Java side write
// it ("True" or "False"): either word in any letter case, blanks around it
// allowed; nothing for any other text. Stateless; callable from any thread.
std::optional<bool> ParseFlagText(std::string_view text);

}  // namespace Engine
