/*
 * Keeps the latest text of each kind and merges its string entries into a dictionary that lives on
 * between requests. Both setters store the text before parsing it, so the text stays even when the
 * parse throws.
 */
#include "shell/message/OpenSceneModel.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "shell/message/INativeMessage.h"

namespace Nimbo {
namespace {

// Adds the entries of a JSON object text; entries read before a bad one stay.
void AddEntries(const std::string& text, IOpenSceneModel::TextDictionary& dictionary) {
    // Blank text adds nothing; the parser would throw on it.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    MessageJson object = MessageJson::parse(text);
    if (!object.is_object()) throw std::runtime_error("a scene request's value is not a JSON object");
    for (const auto& [key, value] : object.items()) {
        // A null entry leaves the key's earlier value in place: {"a": null} after {"a": "x"} keeps
        // "x".
        if (value.is_null()) continue;
        if (!value.is_string()) throw std::runtime_error("a scene request's entry is not a string");
        dictionary[key] = value.get<std::string>();
    }
}

}  // namespace

void OpenSceneModel::SetParamJson(const std::string& text) {
    paramJson = text;
    AddEntries(text, paramDir);
}

void OpenSceneModel::SetCallbackJson(const std::string& text) {
    callbackJson = text;
    AddEntries(text, callbackDir);
}

}  // namespace Nimbo
