#pragma once

#include "framework/core/MonoSingleton.h"

namespace VadevFramework::SDKAdapter {

// Brings up the platform SDKs at the very start of the shell: today the
// usage analytics (DataAnalysisMgr). Main thread only.
class SDKMgr : public MonoSingleton<SDKMgr> {
public:
    void Init();
};

}  // namespace VadevFramework::SDKAdapter
