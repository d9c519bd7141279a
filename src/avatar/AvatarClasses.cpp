#include "avatar/AvatarClasses.h"

#include "avatar/figure/AvatarConfigMgr.h"
#include "avatar/model/AvatarModel.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void AvatarClasses::Provide() {
    RegistryTable::Provide<IAvatarModel, AvatarModel>("AvatarModel");
    AvatarConfigMgr::RegistComponentType();
}

}  // namespace Nimbo
