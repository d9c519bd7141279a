#include "shell/registry/ShellClasses.h"

#include "shell/message/OpenSceneModel.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void ShellClasses::Provide() { RegistryTable::Provide<IOpenSceneModel, OpenSceneModel>("OpenSceneModel"); }

}  // namespace Nimbo
