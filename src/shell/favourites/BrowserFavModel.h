#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/services/IBrowserFavModel.h"

namespace Nimbo {

// The store of the favourites and home favourites, shared under
// IBrowserFavModel, each set in an encrypted save file of its own: the
// addresses under "FavUrlList" ("HomeFavUrlList") and each record's JSON text
// under its address. The constructor loads the favourites; on first use the
// presets of the wearer's language (table WebFav) are added once, their icons
// copied under "TextureCache" in the data folder. A listed address without a
// readable record is dropped from the list with a log line, so it can be
// added again. The home address lists are read from the file whenever they
// are empty; the home record list is built once from them and then changed
// only with the file. Main thread only.
class BrowserFavModel : public IBrowserFavModel {
public:
    static constexpr const char* m_SavePath = "Browser/Fav.es3";
    static constexpr const char* m_Key = "FavUrlList";
    static constexpr const char* m_SetDefaultKey = "SetDefault";
    static constexpr const char* m_LanguageEnumKey = "LanguageEnum";
    static constexpr const char* m_HomeFavKey = "HomeFavUrlList";
    static constexpr const char* m_HomeFavSavePath = "Browser/HomeFav.es3";

    BrowserFavModel();

    void RequesetFav() override;
    bool SetDefault() override;
    void SetDefault(bool value) override;
    const BrowserFavList& DataList() const override { return m_DataList; }
    void Add(const std::string& url, std::shared_ptr<BrowserFavData> data) override;
    void Remove(const std::string& url, const std::shared_ptr<BrowserFavData>& data) override;

    const BrowserFavList* WebFavList() override;
    const std::vector<std::string>& WebFavStrList() override;
    const std::vector<std::string>& HomeWebFavStrList() override;
    void AddHomeFav(const std::string& url, std::shared_ptr<BrowserFavData> data) override;
    void RemoveHomeFav(const std::string& url) override;

    // The JSON text of a record, and the record of a text (none, with a log line, for a text that is not one).
    static std::string ToJson(const BrowserFavData& data);
    static std::shared_ptr<BrowserFavData> FromJson(const std::string& text, std::string_view what = "home favourite");
    // Copies a packaged preset icon to the data folder's "TextureCache" with
    // `relativePath` appended, unless a file is there; returns that target.
    static std::string LoadIcon(const std::string& relativePath);

private:
    void AddPresets();
    void Store(const std::string& url, std::shared_ptr<BrowserFavData> data);
    static void LoadUrls(std::vector<std::string>& list);
    void SaveHomeUrls();

    bool m_Init = false;
    std::vector<std::string> m_FavUrlArr;
    BrowserFavList m_DataList;
    std::optional<BrowserFavList> m_WebFavList;
    std::vector<std::string> m_WebFavStrList;
    std::vector<std::string> m_HomeWebFavStrList;
};

}  // namespace Nimbo
