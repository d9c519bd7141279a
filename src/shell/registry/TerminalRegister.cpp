/*
 * Picks the Terminal entries of the registry table by profile: each call takes those marked Any
 * plus its own profile's.
 */
#include "shell/registry/TerminalRegister.h"

#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void TerminalRegister::RegistAll() { RegistMobile(); }
void TerminalRegister::RegistMobile() {
    RegistryTable::RegistSection(RegistrySection::Terminal, RegistryProfile::Mobile);
}
void TerminalRegister::RegistPylo() { RegistryTable::RegistSection(RegistrySection::Terminal, RegistryProfile::Pylo); }

}  // namespace Nimbo
