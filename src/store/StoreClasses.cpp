#include "store/StoreClasses.h"

#include "shell/registry/RegistryTable.h"
#include "store/BuiltInAppModel.h"
#include "store/library/InsideAppNode.h"

namespace Nimbo {

void StoreClasses::Provide() {
    RegistryTable::Provide<IBuiltInAppModel, BuiltInAppModel>("BuiltInAppModel");
    InsideAppNode::RegistComponentType();
}

}  // namespace Nimbo
