#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace VadevFramework {

// Writes the system's error lines, the one shape every class logs its
// failures in: "## Uni Error ## Cls:<class> Func:<function> Info:<info>",
// with any named fields (" Key:<key>", " Path:<path>") between the function
// and the info, in the order given. The line goes to the engine's log as an
// error. Stateless; callable from any thread.
class UniError {
public:
    struct Field {
        std::string_view label;
        std::string_view value;
    };

    static std::string Line(std::string_view cls, std::string_view func, std::initializer_list<Field> fields,
                            std::string_view info);
    static void Log(std::string_view cls, std::string_view func, std::string_view info);
    static void Log(std::string_view cls, std::string_view func, std::initializer_list<Field> fields,
                    std::string_view info);
};

}  // namespace VadevFramework
