#pragma once

#include "framework/resources/ForwardingBundleLoader.h"

namespace Nimbo {

// The view system's default bundle loader: every call goes to the resource
// manager (ResManager) with the same arguments and result. Main thread only.
class UIResSystem : public VadevFramework::ForwardingBundleLoader {
public:
    UIResSystem();
};

}  // namespace Nimbo
