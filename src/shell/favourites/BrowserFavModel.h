#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/services/IBrowserFavModel.h"

namespace Nimbo {

// The store of the home favourites, shared under IBrowserFavModel: the
// addresses under "HomeFavUrlList" and each record's JSON text under its
// address, in the encrypted save file "Browser/HomeFav.es3". The address
// lists are read from the file whenever they are empty; the record list is
// built once from them and then changed only with the file. A record that
// does not read as one is logged and skipped. Main thread only.
class BrowserFavModel : public IBrowserFavModel {
public:
    static constexpr const char* m_HomeFavKey = "HomeFavUrlList";
    static constexpr const char* m_HomeFavSavePath = "Browser/HomeFav.es3";

    const BrowserFavList* WebFavList() override;
    // The addresses the record list is built from.
    const std::vector<std::string>& WebFavStrList();
    const std::vector<std::string>& HomeWebFavStrList() override;
    void AddHomeFav(const std::string& url, std::shared_ptr<BrowserFavData> data) override;
    void RemoveHomeFav(const std::string& url) override;

    // The JSON text of a record, and the record of a text (none, with a log line, for a text that is not one).
    static std::string ToJson(const BrowserFavData& data);
    static std::shared_ptr<BrowserFavData> FromJson(const std::string& text);

private:
    static void LoadUrls(std::vector<std::string>& list);
    void SaveHomeUrls();

    std::optional<BrowserFavList> m_WebFavList;
    std::vector<std::string> m_WebFavStrList;
    std::vector<std::string> m_HomeWebFavStrList;
};

}  // namespace Nimbo
