#pragma once

#include "shell/services/IOfflineVoiceCommandLogic.h"

namespace Nimbo {

// The voice-word registry as the shell resolves it from the container: each
// call goes to the registry's process-wide instance.
class OfflineVoiceCommandFront : public IOfflineVoiceCommandLogic {
public:
    void RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr,
                       bool ignoreSound) override;
    void UnRegisterVoice(const std::string& key, const std::string& combineStr) override;
    void RegisterInstructList(const std::vector<std::string>& key, const std::vector<Callback>& callback,
                              const std::vector<std::string>& combineStr) override;
    void UnRegisterInstructList(const std::vector<std::string>& key,
                                const std::vector<std::string>& combineStr) override;
};

}  // namespace Nimbo
