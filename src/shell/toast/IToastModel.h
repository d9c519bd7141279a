#pragma once

#include <string>

#include "shell/toast/ToastType.h"

namespace Nimbo {

// What the toast on screen says: shared by Toast and both toast presenters
// (one shared instance in the container).
class IToastModel {
public:
    virtual ~IToastModel() = default;
    virtual ToastType Type() const = 0;
    virtual void SetType(ToastType type) = 0;
    virtual const std::string& Content() const = 0;
    virtual void SetContent(std::string content) = 0;
};

}  // namespace Nimbo
