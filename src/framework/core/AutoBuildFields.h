#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/core/AutoBuildAttribute.h"

namespace VadevFramework {

class Container;

// What an IAutoBuild class hands its marked fields to: each Field call
// resolves the field's interface from the container under the mark's name and
// assigns the result, even when it is empty. Made only by the container.
class AutoBuildFields {
public:
    template <class I>
    void Field(std::shared_ptr<I>& field, const AutoBuildAttribute& mark = AutoBuildAttribute()) {
        field = std::static_pointer_cast<I>(Resolve(typeid(I), mark.name));
    }

private:
    friend class Container;
    AutoBuildFields() = default;

    static std::shared_ptr<void> Resolve(const std::type_info& type, const std::string& name);
};

}  // namespace VadevFramework
