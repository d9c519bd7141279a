/*
 * Forwards each call with its arguments to the registry's instance and holds no state, so words
 * registered through different fronts share one map. The instance is looked up per call, so making
 * a front does not touch the registry.
 */
#include "voice/OfflineVoiceCommandFront.h"

#include "voice/OfflineVoiceCommandLogic.h"

namespace Nimbo {

void OfflineVoiceCommandFront::RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr,
                                             bool ignoreSound) {
    // The callback arrives by value and is moved on, sparing a copy.
    OfflineVoiceCommandLogic::Instance().RegisterVoice(key, std::move(callback), combineStr, ignoreSound);
}

void OfflineVoiceCommandFront::UnRegisterVoice(const std::string& key, const std::string& combineStr) {
    OfflineVoiceCommandLogic::Instance().UnRegisterVoice(key, combineStr);
}

void OfflineVoiceCommandFront::RegisterInstructList(const std::vector<std::string>& key,
                                                    const std::vector<Callback>& callback,
                                                    const std::vector<std::string>& combineStr) {
    // The registry matches the lists by index: callback i and combineStr i belong to key i.
    OfflineVoiceCommandLogic::Instance().RegisterInstructList(key, callback, combineStr);
}

void OfflineVoiceCommandFront::UnRegisterInstructList(const std::vector<std::string>& key,
                                                      const std::vector<std::string>& combineStr) {
    OfflineVoiceCommandLogic::Instance().UnRegisterInstructList(key, combineStr);
}

}  // namespace Nimbo
