#pragma once

namespace Nimbo {

// Provides the shell's own screens and models to the registry table
// (RegistryTable::Provide), so that the registrars register them. Start-up
// calls it before the registrars; calling it again changes nothing.
class ShellClasses {
public:
    ShellClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
