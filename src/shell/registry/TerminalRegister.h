#pragma once

namespace Nimbo {

// Registers the terminal profile's services (RegistryTable, section
// Terminal): RegistAll registers the phone profile; the host-box profile
// differs only in its keyboard handler. Run once by start-up, before the
// platform back-ends, whose entry replaces the profile's off Android.
class TerminalRegister {
public:
    TerminalRegister() = delete;
    static void RegistAll();
    static void RegistMobile();
    static void RegistPylo();
};

}  // namespace Nimbo
