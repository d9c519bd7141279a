/*
 * Chooses one of two back-end profiles from the platform the engine reports at run time, then has
 * the registry table register that profile's rows; the table skips the rows of the other profile.
 */
#include "shell/registry/CrossPlatformRegister.h"

#include "engine/core/Application.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void CrossPlatformRegister::RegistAll() {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android)
        RegistAndroid();
    else
        RegistEditor();
}
void CrossPlatformRegister::RegistAndroid() {
    RegistryTable::RegistSection(RegistrySection::CrossPlatform, RegistryProfile::Android);
}
void CrossPlatformRegister::RegistEditor() {
    RegistryTable::RegistSection(RegistrySection::CrossPlatform, RegistryProfile::Editor);
}

}  // namespace Nimbo
