#pragma once

#include <string>

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// Which registrar makes a registration: the views with their presenters and
// the models (UIRegister), the feature commands (CommandRegister), the
// terminal profile (TerminalRegister) and the platform back-ends
// (CrossPlatformRegister).
NIMBO_ENUM(RegistrySection, int, View = 0, Model, Command, Terminal, CrossPlatform)
// The variant a registration belongs to: every variant, the phone or the
// host-box terminal profile, the Android or the other platform back-ends.
NIMBO_ENUM(RegistryProfile, int, Any = 0, Mobile, Pylo, Android, Editor)
// A new instance per resolution, or one shared instance per name.
NIMBO_ENUM(Lifetime, int, PerResolution = 0, Shared)

// One registration of the container made at start-up: the class registered
// under an interface (or base) and a name, with its lifetime and the
// library that owns the class: "ui", "shell" or a feature's folder name
// ("voice", "home", "store", "media", "browser", "settings", "avatar"),
// the one whose Provide names it.
struct RegistryEntry {
    RegistrySection section;
    RegistryProfile profile;
    std::string interfaceName;  // unqualified: "IView", "ViewGroup", "IToastModel", "ICommand"
    std::string name;           // the registration name ("24"), or empty
    std::string className;
    Lifetime lifetime;
    std::string library;
};

}  // namespace Nimbo
