#pragma once

namespace Nimbo {

// Joins the store feature to the shell, once, before the program starts:
// its classes are provided to the registry table.
class StoreClasses {
public:
    StoreClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
