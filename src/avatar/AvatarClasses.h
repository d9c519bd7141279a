#pragma once

namespace Nimbo {

// Joins the avatar feature to the shell, once, before the program starts:
// its classes are provided to the registry table.
class AvatarClasses {
public:
    AvatarClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
