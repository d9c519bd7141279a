/*
 * Turns the parameter texts of the guide tables into value arrays. A row's common text goes
 * through ProcessCommon once, and its array then serves EntryParam for the entries that
 * SplitEntries cuts from a trigger or command text. ProcessParam resolves the "#n" references for
 * both paths, so a reference means the same in an entry as inside a common element.
 */
#include "settings/guide/GuideConfigParamProcess.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "settings/guide/GuideFactory.h"

namespace VadevFramework {
namespace {

// Empty pieces are kept, so positions hold: "a,,b" gives "a", "" and "b", and an empty text gives
// one empty piece. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> GuideParamSplit(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The index of a "#n" value; nullopt when it is no decimal number of 0 or more.
std::optional<size_t> GuideParamIndex(std::string_view digits) {
    size_t index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole text has to be digits: "12" gives 12, while "", "1x", "-1" and a number too large
    // for size_t give nullopt.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return index;
}

}  // namespace

std::vector<GuideConfigParamProcess::Entry> GuideConfigParamProcess::SplitEntries(std::string_view text) {
    std::vector<Entry> entries;
    if (text.empty()) return entries;
    for (std::string_view piece : GuideParamSplit(text, ';')) {
        if (piece.empty()) continue;
        std::vector<std::string_view> parts = GuideParamSplit(piece, ':');
        Entry entry{std::string(parts[0]), std::nullopt};
        // "Name:" yields an empty parameter text and "Name" none at all; EntryParam treats both as
        // no parameters.
        if (parts.size() > 1) entry.params = std::string(parts[1]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

Engine::ObjectArray GuideConfigParamProcess::ProcessParam(std::string_view paramMsg,
                                                          const Engine::ObjectArray* commonParams) {
    Engine::ObjectArray values;
    for (std::string_view value : GuideParamSplit(paramMsg, ',')) {
        if (!commonParams || !value.starts_with('#')) {
            values.emplace_back(value);
            continue;
        }
        std::optional<size_t> index = GuideParamIndex(value.substr(1));
        if (index && *index < commonParams->size()) {
            values.push_back((*commonParams)[*index]);
        } else {
            Engine::Debug::LogWarning("Invalid Param For Process:" + std::string(paramMsg));
            // The empty value holds the place, so the parameters after a bad reference keep their
            // positions.
            values.emplace_back();
        }
    }
    return values;
}

std::optional<Engine::ObjectArray> GuideConfigParamProcess::ProcessCommon(std::optional<std::string_view> common,
                                                                          RowKind kind) {
    if (!common) return std::nullopt;
    Engine::ObjectArray array;
    for (std::string_view element : GuideParamSplit(*common, ';')) {
        size_t colon = element.find(':');
        if (colon == std::string_view::npos) {
            array.emplace_back(element);
            continue;
        }
        std::vector<std::string_view> parts = GuideParamSplit(element, ':');
        std::string name(parts[0]);
        std::shared_ptr<IRuntimeParam> param = RuntimeParamFactory::Instance().Create(name);
        if (!param) {
            Engine::Debug::LogError(
                (kind == RowKind::Trigger ? "Create Runtime Param Failed:" : "Create RuntimeParam Failed:") + name);
            // A failed element still takes its slot; otherwise each later "#n" of the row would
            // point one element too far.
            array.emplace_back();
            continue;
        }
        // The element holds a colon, so parts[1] exists. The array so far contains just the
        // earlier elements: in "5;Name:#0" the reference gives "5", while "#1" there would be out
        // of range.
        if (!parts[1].empty()) param->SetParam(ProcessParam(parts[1], &array));
        array.push_back(Engine::Value::FromObject(param));
    }
    return array;
}

Engine::ObjectArray GuideConfigParamProcess::EntryParam(const Entry& entry,
                                                        const std::optional<Engine::ObjectArray>& common) {
    if (!entry.params || entry.params->empty()) return {};
    return ProcessParam(*entry.params, common ? &*common : nullptr);
}

}  // namespace VadevFramework
