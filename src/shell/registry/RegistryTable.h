#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"
#include "framework/core/Container.h"
#include "shell/registry/RegistryEntry.h"

namespace Nimbo {

// The complete table of what start-up registers in the container: every
// view with its presenter under its view id, every model, feature command,
// terminal-profile service and platform back-end, with its key and lifetime,
// in registration order (Entries), each tagged with the library that owns
// it. The table names classes of every library; a class is registered once its library has provided it
// (Provide, from the library's own start: ShellClasses, VoiceClasses, …).
// Until then its key stays unregistered, and resolving it logs the
// container's "Unregistered" line as for any unknown key.
//
// Providing is keyed by class name; a provider whose interface does not
// match its entry's is refused with a log line at registration. Main thread
// only.
class RegistryTable {
public:
    RegistryTable() = delete;

    struct Provider {
        const std::type_info* interfaceType;
        void (*regist)(const Engine::Value& name, Lifetime lifetime);
    };

    static const std::vector<RegistryEntry>& Entries();

    template <class I, class T>
    static void Provide(const std::string& className) {
        Providers()[className] = Provider{&typeid(I), [](const Engine::Value& name, Lifetime lifetime) {
                                              if (lifetime == Lifetime::Shared)
                                                  VadevFramework::Container::RegistSingleton<I, T>(name);
                                              else
                                                  VadevFramework::Container::Regist<I, T>(name);
                                          }};
    }

    // The provider of a class, or null when none has provided it.
    static const Provider* FindProvider(const std::string& className);
    // Forgets a provider (tests that provide stand-in classes).
    static void Withdraw(const std::string& className);

    // Registers, in table order, every provided entry of `section` whose
    // profile is Any or `profile`.
    static void RegistSection(RegistrySection section, RegistryProfile profile = RegistryProfile::Any);

    // The registration name of an entry as the container takes it (the
    // view id boxed as an int, or no name).
    static Engine::Value NameOf(const RegistryEntry& entry);

private:
    static std::unordered_map<std::string, Provider>& Providers();
};

}  // namespace Nimbo
