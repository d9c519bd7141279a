#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/services/IWhiteListModel.h"

namespace Nimbo {

// The single-window white list, read from the text asset "whitelist" (a
// JSON array of {"packageName": …}) the first time it is needed and kept
// for the rest of the run. A missing asset, or one that is not such an
// array, is logged once and leaves the list empty, so every Contains is
// false and nothing is read again; an entry without a text packageName is
// left out. Main thread only.
class WhiteListModel : public IWhiteListModel {
public:
    static constexpr const char* m_TextName = "whitelist";

    void RequestWhiteAppList(const Callback& callback) override;
    bool Contains(const std::string& pkgName) override;

    const std::vector<WhiteModel>& Cache();

private:
    void LoadCache();

    std::optional<std::vector<WhiteModel>> m_Cache;
};

}  // namespace Nimbo
