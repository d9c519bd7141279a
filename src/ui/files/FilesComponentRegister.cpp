/*
 * Makes the file list row known to the component registry under the name "ItemRender".
 */
#include "ui/files/FilesComponentRegister.h"

#include "engine/core/ComponentTypes.h"
#include "ui/files/ItemRender.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void FilesComponentRegister::RegistAll() { ComponentTypes::Register<ItemRender>("ItemRender"); }

}  // namespace VadevFramework
