#include "avatar/AvatarClasses.h"

#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"
#include "avatar/model/AvatarModel.h"
#include "shell/registry/RegistryTable.h"

namespace Nimbo {

void AvatarClasses::Provide() {
    RegistryTable::Provide<IAvatarModel, AvatarModel>("AvatarModel");
    AvatarUIOnHoverEvent::RegistComponentType();
}

}  // namespace Nimbo
