/*
 * Has the shared registry table register its command rows.
 */
#include "shell/registry/CommandRegister.h"

#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void CommandRegister::RegistAll() { RegistryTable::RegistSection(RegistrySection::Command); }

}  // namespace Nimbo
