#pragma once

#include "shell/services/IGuideModule.h"

namespace Nimbo {

// The guided tour as start-up resolves it from the container: each call
// goes to the process-wide GuideModule.
class GuideModuleFront : public IGuideModule {
public:
    void Initialized() override;
    bool IsFinishGuide() override;
    void ClearGuide() override;
    void StartGuide() override;
};

}  // namespace Nimbo
