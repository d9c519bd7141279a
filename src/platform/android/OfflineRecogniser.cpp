/*
 * Keeps a list of voice words on the simulated device and matches speech against it. Answer checks
 * a request's parameters, turns an add or a removal into pending changes and stores them; a later
 * "commit" request moves them into the list that Hear searches. The clear requests and the sound
 * effect switch skip that queue and act at once. All state lives in AndroidDevice and is touched
 * only inside WithDevice, while a heard word's callback runs later on the main thread.
 */
#include "platform/android/OfflineRecogniser.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>

#include "engine/base/FlagText.h"
#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectMessage.h"
#include "platform/java/JavaException.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Platform {
namespace {

using VoiceWord = AndroidDevice::VoiceWord;
using VoiceChange = AndroidDevice::VoiceChange;

// The request's parameters by name; each is the text {"name": …, "value": …}.
class Params {
public:
    // Each entry of "args" is itself JSON text, so it is parsed a second time; the non-throwing
    // parse yields a value that is no object, which ends in the same exception as a missing field.
    // A name given twice keeps its last value.
    explicit Params(const nlohmann::json& request) {
        for (const auto& arg : request.at("args")) {
            nlohmann::json param = nlohmann::json::parse(arg.get<std::string>(), nullptr, false);
            auto name = param.is_object() ? param.find("name") : param.end();
            auto value = param.is_object() ? param.find("value") : param.end();
            if (name == param.end() || !name->is_string() || value == param.end() || !value->is_string())
                throw JavaException::Json("a parameter is not {\"name\", \"value\"}");
            m_Values[name->get<std::string>()] = value->get<std::string>();
        }
    }
    const std::string& Text(const std::string& name) const {
        auto found = m_Values.find(name);
        if (found == m_Values.end()) throw JavaException::Json("no parameter \"" + name + "\"");
        return found->second;
    }
    // The whole text must be a number: for "12a" stoi stops after two characters, so used is 2
    // against a size of 3 and the JSON exception is thrown. Text that is empty or out of int's
    // range makes stoi throw and ends there too.
    int Int(const std::string& name) const {
        const std::string& text = Text(name);
        try {
            std::size_t used = 0;
            int value = std::stoi(text, &used);
            if (used == text.size()) return value;
        } catch (const std::exception&) {}
        throw JavaException::Json("parameter \"" + name + "\" is not an int: " + text);
    }
    bool Flag(const std::string& name) const {
        const std::string& text = Text(name);
        std::optional<bool> flag = Engine::ParseFlagText(text);
        if (!flag) throw JavaException::Json("parameter \"" + name + "\" is not a flag: " + text);
        return *flag;
    }

private:
    std::map<std::string, std::string> m_Values;
};

// Commit compares only the name of a removal, so the word's other fields stay at their defaults.
VoiceChange Removal(std::string name) {
    VoiceChange change{false, {}};
    change.word.name = std::move(name);
    return change;
}

// A callback name or method that is absent or no string becomes an empty text, not an error.
VoiceWord WordOf(const nlohmann::json& request, std::string name) {
    const nlohmann::json& callback = request.at("callback");
    auto text = [&](const char* key) {
        auto found = callback.find(key);
        return found != callback.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    VoiceWord word;
    word.name = std::move(name);
    word.callbackObject = text("name");
    word.callbackMethod = text("method");
    return word;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// "  Open Menu" equals "open menu", but blanks inside the text count. The sizes are compared first
// because std::equal reads as many characters of b as a has. The casts keep bytes above 127 from
// reaching tolower as negative values.
bool SameSpeech(std::string_view a, std::string_view b) {
    a = Trimmed(a);
    b = Trimmed(b);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Order matters: add, remove, add of one name leaves one word, while add, add, remove leaves none,
// as a removal takes every word of exactly that name, letter case included. Adding a name twice
// keeps both entries, and Hear then finds the earlier one. The caller must be inside WithDevice.
void Commit(AndroidDevice& device) {
    for (VoiceChange& change : device.voicePending) {
        auto& words = device.voiceWords;
        if (change.add) {
            words.push_back(std::move(change.word));
        } else {
            words.erase(std::remove_if(words.begin(), words.end(),
                                       [&](const VoiceWord& word) { return word.name == change.word.name; }),
                        words.end());
        }
    }
    device.voicePending.clear();
    ++device.voiceCommits;
}

}  // namespace

JavaValue OfflineRecogniser::Answer(AndroidSideCore& core, const nlohmann::json& request) {
    // The name must start with kPrefix, which the call bridge checks: "QVVoice.commit" leaves
    // "commit".
    const std::string method = request.at("name").get<std::string>().substr(std::string_view(kPrefix).size());
    const Params params(request);
    // Changes are gathered here first, so a parameter that throws leaves voicePending untouched.
    std::vector<VoiceChange> changes;
    if (method == "addNormalInstruct") {
        // The results are dropped; the calls are there to throw when a parameter is missing or
        // malformed.
        params.Int("languageEnum");
        params.Flag("ignoreSoundEffect");
        changes.push_back({true, WordOf(request, params.Text("name"))});
    } else if (method == "addInstructZH") {
        params.Flag("ignoreSoundEffect");
        VoiceWord word = WordOf(request, params.Text("name"));
        word.pinyin = params.Text("pinyin");
        changes.push_back({true, std::move(word)});
    } else if (method == "removeInstruct") {
        params.Int("languageEnum");
        changes.push_back(Removal(params.Text("name")));
    } else if (method == "removeInstructZH") {
        changes.push_back(Removal(params.Text("name")));
    } else if (method == "addNumberInstruct") {
        params.Int("languageEnum");
        params.Text("helpContent");
        const int start = params.Int("startNumber");
        const int end = params.Int("endNumber");
        // Both ends are included, so 1 to 1000 differs by 999 and passes with 1000 words, while 0
        // to 1000 is refused. The subtraction is done in long long because two ints far apart
        // would overflow.
        if (end < start || static_cast<long long>(end) - start >= kMaximumNumbers)
            throw JavaException::IllegalArgument("a number range of " + std::to_string(start) + " to " +
                                                 std::to_string(end));
        for (int number = start; number <= end; ++number) {
            VoiceWord word = WordOf(request, params.Text("prefix") + std::to_string(number) + params.Text("subfix"));
            // The mark by which clearNumberInstruct later finds these words.
            word.number = true;
            changes.push_back({true, std::move(word)});
        }
    } else if (method == "setIgnoreSoundEffect") {
        const bool ignore = params.Flag("isIgnore");
        core.WithDevice([&](AndroidDevice& device) { device.voiceIgnoreSoundEffect = ignore; });
        return JavaValue();
    } else if (method != "commit" && method != "clearNumberInstruct" && method != "clearAllInstruct") {
        throw JavaException::NoSuchMethod("QVVoice." + method);
    }
    // The clears work on the committed words alone; changes still in voicePending survive them and
    // take effect at the next commit.
    core.WithDevice([&](AndroidDevice& device) {
        for (VoiceChange& change : changes) device.voicePending.push_back(std::move(change));
        if (method == "commit") Commit(device);
        if (method == "clearAllInstruct") device.voiceWords.clear();
        if (method == "clearNumberInstruct")
            std::erase_if(device.voiceWords, [](const VoiceWord& word) { return word.number; });
    });
    return JavaValue();
}

bool OfflineRecogniser::Hear(AndroidSideCore& core, const std::string& speech) {
    // The word is copied out, so nothing refers to the list once the lock is released.
    std::optional<VoiceWord> heard = core.WithDevice([&](AndroidDevice& device) -> std::optional<VoiceWord> {
        for (const VoiceWord& word : device.voiceWords)
            if (SameSpeech(word.name, speech)) return word;
        return std::nullopt;
    });
    if (!heard) {
        Engine::Debug::LogWarning("AndroidSide: the recogniser knows no word \"" + Engine::LogText::Bounded(speech) +
                                  "\"");
        return false;
    }
    // Hear returns true once the message is queued, possibly before the callback has run.
    MainThreadDispatcher::Enqueue([word = std::move(*heard)] {
        Engine::ObjectMessage::Send(word.callbackObject, word.callbackMethod, word.name);
    });
    return true;
}

}  // namespace Platform
