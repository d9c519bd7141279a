#pragma once

#include "engine/base/Ray.h"

namespace VadevFramework {

// A source of the pointer ray, in world space. The source of the highest
// priority is the current pointer ray (RayManager).
class ICustomRay {
public:
    virtual int Priority() const = 0;
    virtual Engine::Ray Ray() = 0;

protected:
    ~ICustomRay() = default;
};

}  // namespace VadevFramework
