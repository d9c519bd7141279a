#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"
#include "framework/core/MonoSingleton.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "voice/LANGUAGE.h"
#include "voice/global/GlobalVoiceWords.h"

namespace Nimbo {

// The registry of the offline voice words: screens register the words of a
// language-table key when they show and remove them when they hide; the
// registry turns the key's value into recogniser words, sends them through
// the recogniser bridge (OfflineVoiceModule) with the receiver object
// "VoiceMessageReceiver" and its method "VoiceCallBack", maps each word to
// its action, and runs the action of a word the recogniser reports (Android
// event Voice).
//
// A key's value holds alternatives separated by ";"; in Chinese (language 0)
// each is the text, "|" and its pinyin. A combine string is added to every
// word: English words and pinyin take it after one blank (a one-alternative
// English key with no combine string so ends in a blank); for a key of
// several alternatives the combine string is a ";" list, one element per
// alternative. The list operations keep only words that pass MatchMsg and
// send all adds (Chinese, then English) or removals before one commit.
//
// The word map keeps the first action of a word; a word is one entry,
// shared by every screen that registers it. Failures (a missing pinyin
// part, a combine list shorter than the alternatives) are written to the
// error log and never reach the caller: RegisterVoice and UnRegisterVoice
// end there (words sent stay sent, no commit); the list operations go on
// with the next key. An empty key in a list is skipped with a log line, so
// the words mapped so far are still sent and committed: the map and the
// recogniser stay in step. A recognised word without an action writes one
// error line.
//
// The language is read once, when the instance is made; a value that is
// not an integer takes the English path, with a log line. Splits and joins
// are memoised per input (the memo maps only grow). Lives on its object,
// kept across scene loads, for the life of the process. Main thread only.
class OfflineVoiceCommandLogic : public VadevFramework::MonoSingleton<OfflineVoiceCommandLogic> {
public:
    using Action = std::function<void()>;

    static constexpr const char* m_LanguageEnumKey = "LanguageEnum";
    static constexpr const char* m_FuncCallBackName = "VoiceCallBack";
    static constexpr const char* m_SpaceKey = " ";
    static constexpr char m_SplitKey1 = ';';
    static constexpr char m_SplitKey2 = '|';

    // Keeps the instance across scene loads and registers the six global
    // words (GlobalVoiceWords).
    void Initialized();
    void RegisterVoice(const std::string& key, Action callback, const std::string& combineStr, bool ignoreSound);
    void UnRegisterVoice(const std::string& key, const std::string& combineStr);
    void RegisterInstructList(const std::vector<std::string>& key, const std::vector<Action>& callback,
                              const std::vector<std::string>& combineStr);
    void UnRegisterInstructList(const std::vector<std::string>& key, const std::vector<std::string>& combineStr);

    int LanguageEnum() const { return m_LanguageEnum; }
    // Whether a word has an action.
    bool HasWord(const std::string& word) const { return m_Dic.contains(word); }
    void OnReceiveMsg(int key, const Engine::ObjectArray& param);
    // The list operations' check of one word.
    bool MatchMsg(const std::string& msg) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};

    // One recogniser word of a key: its text and, in Chinese, its pinyin.
    struct Word {
        std::string name;
        std::string pinyin;
    };
    using WordVisit = std::function<void(const Word&)>;

    bool IsChinese() const { return m_LanguageEnum == 0; }
    Quorvel::TMX::LANGUAGE Language() const;
    // Calls `visit` with each word of the key's value, in order; throws
    // (std::out_of_range) at the first word that cannot be built, after the
    // words before it were visited.
    void ForEachWord(const std::string& key, const std::string& combineStr, bool withPinyin, const WordVisit& visit);
    const std::vector<std::string>& GetSplit(const std::string& msg, char split);
    const std::string& Combine(const std::string& msg, const std::string& combineStr);
    const std::string& CombineSpaceKey(const std::string& msg, const std::string& combineStr);
    void AddCallBack(const std::string& msg, Action callback);
    void RemoveCallBack(const std::string& msg);
    static std::string ReceiverName();

    GlobalVoiceWords m_GlobalVoice;
    int m_LanguageEnum = -1;
    std::unordered_map<std::string, Action> m_Dic;
    std::unordered_map<std::string, std::vector<std::string>> m_SplitDic1;
    std::unordered_map<std::string, std::vector<std::string>> m_SplitDic2;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> m_CombineDic1;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> m_CombineDic2;
};

}  // namespace Nimbo
