#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Nimbo {

// The offline voice-word registry as the shell reaches it: the voice
// feature registers its front under this interface (VoiceClasses), and the
// shell resolves it from the container when it registers or removes a word.
// Words are named by language-table keys (the feature holds the rules).
class IOfflineVoiceCommandLogic {
public:
    using Callback = std::function<void()>;

    virtual ~IOfflineVoiceCommandLogic() = default;
    virtual void RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr,
                               bool ignoreSound) = 0;
    virtual void UnRegisterVoice(const std::string& key, const std::string& combineStr) = 0;
    // The words of several keys, each with its action and combine string (the lists run in step), in one commit.
    virtual void RegisterInstructList(const std::vector<std::string>& key, const std::vector<Callback>& callback,
                                      const std::vector<std::string>& combineStr) = 0;
    virtual void UnRegisterInstructList(const std::vector<std::string>& key,
                                        const std::vector<std::string>& combineStr) = 0;
};

}  // namespace Nimbo
