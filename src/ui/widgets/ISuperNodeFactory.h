#pragma once

#include <memory>

#include "ui/widgets/ISuperScrollNode.h"

namespace VadevFramework {

// Makes and takes back the node objects of a paged scroll view.
class ISuperNodeFactory {
public:
    virtual ~ISuperNodeFactory() = default;
    virtual std::shared_ptr<ISuperScrollNode> Create() = 0;
    virtual void Recycle(std::shared_ptr<ISuperScrollNode> node) = 0;
};

}  // namespace VadevFramework
