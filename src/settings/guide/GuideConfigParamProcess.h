#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace VadevFramework {

// The text grammar of the guide tables. A trigger or command text is a list
// of entries separated by ";" (empty ones skipped); an entry is
// "Name" or "Name:params" (pieces after a second ":" ignored); params are
// split at ",", and each value is plain text or "#n", the n-th element of
// the row's common parameters. The common parameter text is split at ";";
// an element "Name:params" is a runtime parameter object made by
// RuntimeParamFactory, whose params may refer to earlier elements. Without
// a common parameter text (nullopt) "#" values stay plain text. A bad
// reference logs "Invalid Param For Process:" with the whole parameter text
// and leaves that value empty (null). Stateless; main thread only.
class GuideConfigParamProcess {
public:
    struct Entry {
        std::string name;
        // The parameter part, when the entry has one (it may be empty).
        std::optional<std::string> params;
    };
    // Which log line an unknown runtime parameter name gives.
    enum class RowKind { Trigger, Command };

    static std::vector<Entry> SplitEntries(std::string_view text);
    static Engine::ObjectArray ProcessParam(std::string_view paramMsg, const Engine::ObjectArray* commonParams);
    // The common parameter array of a row; nullopt when the text is absent.
    static std::optional<Engine::ObjectArray> ProcessCommon(std::optional<std::string_view> common, RowKind kind);
    // SetParam's array for an entry against the row's common parameters.
    static Engine::ObjectArray EntryParam(const Entry& entry, const std::optional<Engine::ObjectArray>& common);
};

}  // namespace VadevFramework
