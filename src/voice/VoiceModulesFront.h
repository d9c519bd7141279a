#pragma once

#include "shell/services/IVoiceModules.h"

namespace Nimbo {

// The voice feature's start-up calls as the shell resolves them from the
// container: the offline recogniser's bridge and the cloud assistant.
class VoiceModulesFront : public IVoiceModules {
public:
    void OfflineVoiceInitialized() override;
    void OnlineVoiceInitialized() override;
};

}  // namespace Nimbo
