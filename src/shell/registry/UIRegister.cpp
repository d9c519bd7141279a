/*
 * Passes on two table sections without a profile, so only entries marked Any are registered, views
 * before models.
 */
#include "shell/registry/UIRegister.h"

#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void UIRegister::RegistAll() {
    RegistViewPresenter();
    RegistModel();
}
void UIRegister::RegistViewPresenter() { RegistryTable::RegistSection(RegistrySection::View); }
void UIRegister::RegistModel() { RegistryTable::RegistSection(RegistrySection::Model); }

}  // namespace Nimbo
