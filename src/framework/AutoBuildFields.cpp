/*
 * Forwards a lookup by type and name to Container, returning the result untyped.
 */
#include "framework/AutoBuildFields.h"

#include "framework/Container.h"

namespace VadevFramework {

std::shared_ptr<void> AutoBuildFields::Resolve(const std::type_info& type, const std::string& name) {
    return Container::Resolve(type, name);
}

}  // namespace VadevFramework
