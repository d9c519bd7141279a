#include "framework/core/AutoBuildFields.h"

#include "framework/core/Container.h"

namespace VadevFramework {

std::shared_ptr<void> AutoBuildFields::Resolve(const std::type_info& type, const std::string& name) {
    return Container::Resolve(type, name);
}

}  // namespace VadevFramework
