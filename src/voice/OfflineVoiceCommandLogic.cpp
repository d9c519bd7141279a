/*
 * Turns language-table keys into recogniser words and runs the action of a word that is heard. The
 * register and unregister calls all walk a key through ForEachWord with a visitor, so adding and
 * removing arrive at the same names. A registered word goes two ways: to OfflineVoiceModule, along
 * with the receiver to call back, and into m_Dic, where OnReceiveMsg looks it up when the Voice
 * event comes. The language read in Awake picks the Chinese or English path, so Awake must run
 * before the first registration.
 */
#include "voice/OfflineVoiceCommandLogic.h"

#include <exception>
#include <stdexcept>

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/tables/TDLanguage.h"
#include "voice/InstructModels.h"
#include "voice/OfflineVoiceModule.h"
#include "voice/RecogniserLanguage.h"
#include "voice/VoiceMessageReceiver.h"

namespace Nimbo {
namespace {

using Quorvel::TMX::LANGUAGE;
using Quorvel::TMX::OfflineVoiceModule;

const char* const kOutOfRange = "Index was outside the bounds of the array.";

void LogFailure(const std::exception& error) { Engine::Debug::LogError(error.what()); }

// The throw is what the catch blocks of the register and unregister calls turn into a log line,
// for instance when At(text, 1) meets a Chinese alternative without a "|" part.
const std::string& At(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size()) throw std::out_of_range(kOutOfRange);
    return parts[index];
}

template <class T>
const T& At(const std::vector<T>& list, std::size_t index) {
    if (index >= list.size()) throw std::out_of_range(kOutOfRange);
    return list[index];
}

VadevFramework::OnEvent Listener(OfflineVoiceCommandLogic* logic) {
    return VadevFramework::OnEvent::Bind<&OfflineVoiceCommandLogic::OnReceiveMsg>(logic);
}

// The next code point of UTF-8 text at `at` (advanced past it); a byte that
// starts no valid sequence reads as itself.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    // The lead byte gives the number of continuation bytes, each adding six bits. For E4 B8 AD,
    // more is 2 and point starts at 4, becomes 0x138, then 0x4E2D.
    const auto lead = static_cast<unsigned char>(text[at++]);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t point = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
    for (; more > 0 && at < text.size(); --more) {
        const auto next = static_cast<unsigned char>(text[at]);
        // Leaves `at` on the byte that does not continue the sequence, so the next call starts
        // there.
        if ((next & 0xC0) != 0x80) return lead;
        point = (point << 6) | (next & 0x3F);
        ++at;
    }
    // more is still above zero when the text ends inside a sequence. The lead byte returned then
    // is below 0x100 and cannot fall into MatchMsg's Chinese range.
    return more == 0 ? point : lead;
}

// '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage return. Digits and
// punctuation are refused.
bool IsAsciiLetterOrSpace(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

void OfflineVoiceCommandLogic::Awake() {
    MonoSingleton::Awake();
    m_LanguageEnum = RecogniserLanguage::Read("OfflineVoiceCommandLogic");
    m_Listeners.Register(VadevFramework::AndroidEventID::Voice, Listener(this));
}

void OfflineVoiceCommandLogic::OnDestroy() {
    // The listener is bound to this instance, so it has to leave the event system before the
    // instance goes.
    m_Listeners.UnRegisterAll();
    MonoSingleton::OnDestroy();
}

// Needs Awake to have run, since the global words are built for the language read there.
void OfflineVoiceCommandLogic::Initialized() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    m_GlobalVoice.RegisterGlobalVoice(*this);
}

// Any value but 0 gives ENGLISH, including the initial -1.
LANGUAGE OfflineVoiceCommandLogic::Language() const { return IsChinese() ? LANGUAGE::CHINESE : LANGUAGE::ENGLISH; }

std::string OfflineVoiceCommandLogic::ReceiverName() { return VoiceMessageReceiver::Instance().ObjName(); }

// Keeps empty parts: "a;;b" gives three and "" gives one empty part. The result thus has at least
// one element, which is why callers read [0] unchecked. The reference stays valid through later
// calls, because an unordered_map does not move its elements when it grows; ForEachWord holds
// several at once.
const std::vector<std::string>& OfflineVoiceCommandLogic::GetSplit(const std::string& msg, char split) {
    // One memo per separator, as the same text may be split by both. A further separator would
    // need a memo of its own.
    auto& memo = split == m_SplitKey2 ? m_SplitDic2 : m_SplitDic1;
    auto found = memo.find(msg);
    if (found != memo.end()) return found->second;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = msg.find(split); at != std::string::npos; at = msg.find(split, start)) {
        parts.push_back(msg.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(msg.substr(start));
    return memo.emplace(msg, std::move(parts)).first->second;
}

const std::string& OfflineVoiceCommandLogic::Combine(const std::string& msg, const std::string& combineStr) {
    auto& byCombine = m_CombineDic1[msg];
    auto found = byCombine.find(combineStr);
    if (found == byCombine.end()) found = byCombine.emplace(combineStr, msg + combineStr).first;
    return found->second;
}

// Has its own memo because the same pair joined without the blank is a different text.
const std::string& OfflineVoiceCommandLogic::CombineSpaceKey(const std::string& msg, const std::string& combineStr) {
    auto& byCombine = m_CombineDic2[msg];
    auto found = byCombine.find(combineStr);
    if (found == byCombine.end()) found = byCombine.emplace(combineStr, msg + m_SpaceKey + combineStr).first;
    return found->second;
}

// Refusing the empty word keeps "" out of the map, so an event without parameters, which
// OnReceiveMsg reads as "", finds no action.
void OfflineVoiceCommandLogic::AddCallBack(const std::string& msg, Action callback) {
    if (!msg.empty() && !m_Dic.contains(msg)) m_Dic.emplace(msg, std::move(callback));
}

void OfflineVoiceCommandLogic::RemoveCallBack(const std::string& msg) { m_Dic.erase(msg); }

// In English "open;close" with "door;window" visits "open door" and "close window". In Chinese the
// texts are joined directly and the pinyin with a blank: "A|a" with "B|b" visits the name "AB"
// with pinyin "a b".
void OfflineVoiceCommandLogic::ForEachWord(const std::string& key, const std::string& combineStr, bool withPinyin,
                                           const WordVisit& visit) {
    const std::vector<std::string>& alternatives = GetSplit(VadevFramework::TDLanguageTable::Get(key), m_SplitKey1);
    if (alternatives.size() == 1) {
        if (!IsChinese()) {
            visit({CombineSpaceKey(alternatives[0], combineStr), {}});
            return;
        }
        const std::vector<std::string>& text = GetSplit(alternatives[0], m_SplitKey2);
        if (combineStr.empty()) {
            // Removal passes withPinyin as false, so an alternative without a pinyin part can
            // still be removed where registering it would throw.
            visit({text[0], withPinyin ? At(text, 1) : std::string()});
            return;
        }
        const std::vector<std::string>& combine = GetSplit(combineStr, m_SplitKey2);
        if (combine.size() >= 2) {
            visit(
                {Combine(text[0], combine[0]), withPinyin ? CombineSpaceKey(At(text, 1), combine[1]) : std::string()});
            return;
        }
        // A combine string without a pinyin part gives the word an empty pinyin, even if the key
        // has one, and nothing throws.
        visit({Combine(text[0], combineStr), {}});
        return;
    }
    const bool combined = !combineStr.empty();
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& combines = combined ? GetSplit(combineStr, m_SplitKey1) : kNone;
    for (std::size_t j = 0; j < alternatives.size(); ++j) {
        if (!IsChinese()) {
            // With three alternatives and two combine elements this throws at j = 2, after two
            // words were visited. Surplus combine elements are ignored.
            visit({combined ? CombineSpaceKey(alternatives[j], At(combines, j)) : alternatives[j], {}});
            continue;
        }
        const std::vector<std::string>& text = GetSplit(alternatives[j], m_SplitKey2);
        if (!combined) {
            visit({text[0], withPinyin ? At(text, 1) : std::string()});
            continue;
        }
        const std::vector<std::string>& combine = GetSplit(At(combines, j), m_SplitKey2);
        std::string pinyin =
            withPinyin && combine.size() >= 2 ? CombineSpaceKey(At(text, 1), combine[1]) : std::string();
        visit({Combine(text[0], combine[0]), std::move(pinyin)});
    }
}

void OfflineVoiceCommandLogic::RegisterVoice(const std::string& key, Action callback, const std::string& combineStr,
                                             bool) {
    if (key.empty()) return;
    try {
        OfflineVoiceModule& module = OfflineVoiceModule::Instance();
        const std::string receiver = ReceiverName();
        ForEachWord(key, combineStr, true, [&](const Word& word) {
            module.AddInstruct(Language(), word.name, word.pinyin, false, receiver, m_FuncCallBackName);
            // The action is copied for each word, since all alternatives of the key share it.
            AddCallBack(word.name, callback);
        });
        module.Commit();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

void OfflineVoiceCommandLogic::UnRegisterVoice(const std::string& key, const std::string& combineStr) {
    if (key.empty()) return;
    try {
        OfflineVoiceModule& module = OfflineVoiceModule::Instance();
        // The names are rebuilt from the arguments, so a caller must pass the key and combineStr
        // it registered with.
        ForEachWord(key, combineStr, false, [&](const Word& word) {
            module.RemoveInstruct(Language(), word.name);
            RemoveCallBack(word.name);
        });
        module.Commit();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

void OfflineVoiceCommandLogic::RegisterInstructList(const std::vector<std::string>& key,
                                                    const std::vector<Action>& callback,
                                                    const std::vector<std::string>& combineStr) {
    std::vector<Quorvel::TMX::AddInstructZhModel> chinese;
    std::vector<Quorvel::TMX::AddInstructModel> english;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i].empty()) {
            Engine::Debug::LogError("OfflineVoiceCommandLogic.RegisterInstructList: skips an empty key at " +
                                    std::to_string(i));
            continue;
        }
        try {
            // Both lookups by index sit inside the try, so a callback or combine list that is too
            // short costs a log line for that key and the loop goes on.
            const Action& action = At(callback, i);
            ForEachWord(key[i], At(combineStr, i), true, [&](const Word& word) {
                // A word that fails is neither sent nor mapped. UnRegisterInstructList applies the
                // same test, so both sides skip the same words.
                if (!MatchMsg(word.name)) return;
                if (IsChinese())
                    chinese.push_back({word.name, word.pinyin});
                else
                    english.push_back({word.name});
                AddCallBack(word.name, action);
            });
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }
    // Sending waits until every key has been read. One of the two lists is empty here, as a single
    // language holds for the whole call; the commit runs even when both are.
    OfflineVoiceModule& module = OfflineVoiceModule::Instance();
    const std::string receiver = ReceiverName();
    for (const auto& add : chinese)
        module.AddInstruct(LANGUAGE::CHINESE, add.name, add.pinyin, false, receiver, m_FuncCallBackName);
    for (const auto& add : english)
        module.AddInstruct(LANGUAGE::ENGLISH, add.name, {}, false, receiver, m_FuncCallBackName);
    module.Commit();
}

void OfflineVoiceCommandLogic::UnRegisterInstructList(const std::vector<std::string>& key,
                                                      const std::vector<std::string>& combineStr) {
    std::vector<Quorvel::TMX::RemoveInstructZhModel> chinese;
    std::vector<Quorvel::TMX::RemoveInstructModel> english;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i].empty()) {
            Engine::Debug::LogError("OfflineVoiceCommandLogic.UnRegisterInstructList: skips an empty key at " +
                                    std::to_string(i));
            continue;
        }
        try {
            ForEachWord(key[i], At(combineStr, i), false, [&](const Word& word) {
                if (!MatchMsg(word.name)) return;
                RemoveCallBack(word.name);
                if (IsChinese())
                    chinese.push_back({word.name});
                else
                    english.push_back({word.name});
            });
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }
    OfflineVoiceModule& module = OfflineVoiceModule::Instance();
    for (const auto& removal : chinese) module.RemoveInstruct(LANGUAGE::CHINESE, removal.name);
    for (const auto& removal : english) module.RemoveInstruct(LANGUAGE::ENGLISH, removal.name);
    module.Commit();
}

// In Chinese one character from 0x4E00 to 0x9FA5 anywhere is enough, so a mixed text passes. In
// English every character must qualify: "turn on" passes, "step 2" fails on the digit. An empty
// word fails in both.
bool OfflineVoiceCommandLogic::MatchMsg(const std::string& msg) const {
    if (IsChinese()) {
        for (std::size_t at = 0; at < msg.size();) {
            const char32_t point = NextCodePoint(msg, at);
            if (point >= 0x4E00 && point <= 0x9FA5) return true;
        }
        return false;
    }
    // The loop below would let an empty word through, as it has no character to refuse.
    if (msg.empty()) return false;
    for (char c : msg)
        if (!IsAsciiLetterOrSpace(c)) return false;
    return true;
}

void OfflineVoiceCommandLogic::OnReceiveMsg(int, const Engine::ObjectArray& param) {
    const std::string word = param.empty() ? std::string() : param[0].ToString();
    auto found = m_Dic.find(word);
    if (found == m_Dic.end()) {
        Engine::Debug::LogError("OfflineVoiceCommandLogic.OnReceiveMsg: no action for the word \"" +
                                Engine::LogText::Bounded(word) + "\"");
        return;
    }
    // A copy: the action may remove its own word.
    Action action = found->second;
    try {
        // A word can be mapped to an empty function, and calling that would throw
        // std::bad_function_call.
        if (action) action();
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

}  // namespace Nimbo
