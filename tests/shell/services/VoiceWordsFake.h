#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/services/IOfflineVoiceCommandLogic.h"

namespace NimboTest {

// The voice registry as a screen reaches it: the words registered and not
// removed, by key, with their actions; Say runs the actions of a key.
// Phrases are every key with its combine text ("OpenVoice Google"), from
// single and list registrations alike, with their actions.
class VoiceWordsFake : public Nimbo::IOfflineVoiceCommandLogic {
public:
    void RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr, bool) override {
        words.emplace_back(key, callback);
        phrases.emplace_back(Phrase(key, combineStr), std::move(callback));
    }
    void UnRegisterVoice(const std::string& key, const std::string& combineStr) override {
        std::erase_if(words, [&key](const auto& word) { return word.first == key; });
        std::erase_if(phrases, [phrase = Phrase(key, combineStr)](const auto& word) { return word.first == phrase; });
    }
    void RegisterInstructList(const std::vector<std::string>& key, const std::vector<Callback>& callback,
                              const std::vector<std::string>& combineStr) override {
        for (std::size_t i = 0; i < key.size() && i < callback.size() && i < combineStr.size(); ++i)
            phrases.emplace_back(Phrase(key[i], combineStr[i]), callback[i]);
    }
    void UnRegisterInstructList(const std::vector<std::string>& key,
                                const std::vector<std::string>& combineStr) override {
        for (std::size_t i = 0; i < key.size() && i < combineStr.size(); ++i)
            std::erase_if(phrases,
                          [phrase = Phrase(key[i], combineStr[i])](const auto& word) { return word.first == phrase; });
    }
    std::vector<std::string> Phrases() const {
        std::vector<std::string> list;
        for (const auto& phrase : phrases) list.push_back(phrase.first);
        return list;
    }
    void SayPhrase(const std::string& phrase) const {
        for (const auto& [word, action] : phrases)
            if (word == phrase && action) action();
    }
    void Say(const std::string& key) const {
        for (const auto& [word, action] : words)
            if (word == key && action) action();
    }

    std::vector<std::pair<std::string, Callback>> words;
    std::vector<std::pair<std::string, Callback>> phrases;

private:
    static std::string Phrase(const std::string& key, const std::string& combineStr) {
        return combineStr.empty() ? key : key + " " + combineStr;
    }
};

}  // namespace NimboTest
