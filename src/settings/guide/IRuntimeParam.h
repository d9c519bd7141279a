#pragma once

#include "engine/base/Value.h"

namespace VadevFramework {

// An object a common parameter text makes ("Name:params"), handed to
// triggers and commands as a parameter value (boxed as IRuntimeParam).
class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;
    virtual void SetParam(const Engine::ObjectArray& param) = 0;
};

}  // namespace VadevFramework
