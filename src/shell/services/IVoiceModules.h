#pragma once

namespace Nimbo {

// The voice feature's two start-up calls, made by the one-per-frame
// start-up routine: the offline recogniser's bridge, then, two frames
// later, the cloud assistant. The voice feature registers its front under
// this interface (VoiceClasses). Main thread only.
class IVoiceModules {
public:
    virtual ~IVoiceModules() = default;
    virtual void OfflineVoiceInitialized() = 0;
    virtual void OnlineVoiceInitialized() = 0;
};

}  // namespace Nimbo
