#pragma once

namespace Nimbo {

// Registers the feature commands under their CommandID (RegistryTable,
// section Command). Run once by start-up, after UIRegister.
class CommandRegister {
public:
    CommandRegister() = delete;
    static void RegistAll();
};

}  // namespace Nimbo
