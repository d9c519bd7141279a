#pragma once

#include <functional>

namespace VadevFramework {

// A completion callback of the view framework; an empty one means that
// nothing is called back.
using Action = std::function<void()>;

}  // namespace VadevFramework
