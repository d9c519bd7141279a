#pragma once

namespace Nimbo {

// Registers the device back-ends (RegistryTable, section CrossPlatform):
// the Android ones when the engine reports Android, else the mocks and the
// mock start entry. Run once by start-up, last of the registrars.
class CrossPlatformRegister {
public:
    CrossPlatformRegister() = delete;
    static void RegistAll();
    static void RegistAndroid();
    static void RegistEditor();
};

}  // namespace Nimbo
