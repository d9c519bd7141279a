#pragma once

namespace Nimbo {

// Registers every view with its presenter under its view id, then every
// model (RegistryTable, sections View and Model). Run once by start-up.
class UIRegister {
public:
    UIRegister() = delete;
    static void RegistAll();
    static void RegistViewPresenter();
    static void RegistModel();
};

}  // namespace Nimbo
