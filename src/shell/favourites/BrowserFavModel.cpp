/*
 * Keeps two sets of web favourites in step with their save files. Each set has a saved list of
 * addresses, which gives the order, and one JSON record per address, so a change touches both the
 * list and the record. The favourites are read in one pass by the constructor, which also adds the
 * presets, and later changes go through Add and Remove. The home favourites are read on demand:
 * the address lists first, then the records built from them. Methods that change a home list must
 * load it before they save it.
 */
#include "shell/favourites/BrowserFavModel.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/LogText.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/files/FileManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tables/TDWebFav.h"
#include "platform/save/SaveSystem.h"

namespace Nimbo {
namespace {

Platform::SaveSystem& FavSave() { return Platform::SaveSystem::Instance(); }

// Compares the text exactly, so two spellings of one page, say with and without a closing slash,
// count as two favourites.
bool Holds(const std::vector<std::string>& list, const std::string& url) {
    return std::find(list.begin(), list.end(), url) != list.end();
}

void SendFavEvent(VadevFramework::ViewEventID id) { VadevFramework::EventSystemManager::Instance().Send(id); }

// The wearer's language group for the presets, none (with a log line) when
// the language table's text is not a decimal integer.
std::optional<int> FavLanguageGroup() {
    const std::string text = VadevFramework::TDLanguageTable::Get(BrowserFavModel::m_LanguageEnumKey);
    int group = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), group);
    // The whole text has to be used up: "12" gives 12, while "12a" stops at the letter and is
    // refused, as are an empty text and a number too large for an int.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Engine::Debug::LogError("BrowserFavModel: the language's \"LanguageEnum\" is not a number: " +
                                Engine::LogText::Bounded(text));
        return std::nullopt;
    }
    return group;
}

}  // namespace

BrowserFavModel::BrowserFavModel() { RequesetFav(); }

void BrowserFavModel::RequesetFav() {
    if (m_Init) return;
    m_FavUrlArr = FavSave().Load<std::vector<std::string>>(m_Key, {}, m_SavePath);
    // Presets go in before the records are read, so the loop below treats them like saved
    // favourites. Store also puts them in m_DataList, which is why that list is cleared
    // afterwards; without the clearing each new preset would appear twice.
    if (!SetDefault()) AddPresets();
    m_DataList.clear();
    std::vector<std::string> kept;
    for (const std::string& url : m_FavUrlArr) {
        // The first of two equal addresses wins: a saved list of a, b, a with readable records for
        // a and b becomes a, b.
        if (Holds(kept, url)) continue;
        auto text = FavSave().Load<std::string>(url, {}, m_SavePath);
        auto data = text.empty() ? nullptr : FromJson(text, "favourite");
        if (!data) {
            Engine::Debug::LogWarning("BrowserFavModel: a favourite without a record is dropped: " +
                                      Engine::LogText::Bounded(url));
            continue;
        }
        kept.push_back(url);
        m_DataList.push_back(std::move(data));
    }
    // The file is written again only when a duplicate or an address without a record was left out.
    if (kept != m_FavUrlArr) {
        m_FavUrlArr = std::move(kept);
        FavSave().Save(m_Key, m_FavUrlArr, m_SavePath);
    }
    m_Init = true;
}

bool BrowserFavModel::SetDefault() { return FavSave().Load<bool>(m_SetDefaultKey, false, m_SavePath); }

void BrowserFavModel::SetDefault(bool value) { FavSave().Save(m_SetDefaultKey, value, m_SavePath); }

void BrowserFavModel::AddPresets() {
    auto group = FavLanguageGroup();
    // Without the wearer's language the presets wait for a start that knows it.
    if (!group) return;
    for (const auto& row : VadevFramework::TDWebFavTable::GetDataByType(*group)) {
        std::string url(row->url());
        // A preset the wearer already has keeps its saved record, name and icon included.
        if (url.empty() || Holds(m_FavUrlArr, url)) continue;
        Store(url, std::make_shared<BrowserFavData>(
                       BrowserFavData{std::string(row->key()), LoadIcon(std::string(row->iconPath())), url}));
    }
    // Set after the loop, so a run cut short is repeated at the next start; presets stored by then
    // are skipped as already listed.
    SetDefault(true);
}

// No separator is put between the folder and `relativePath`, so the path must bring its own
// leading slash: "/icons/a.png" ends up as "/TextureCache/icons/a.png" under the data folder.
std::string BrowserFavModel::LoadIcon(const std::string& relativePath) {
    const std::string target = Engine::Application::persistentDataPath() + "/TextureCache" + relativePath;
    std::error_code error;
    // This overload reports through `error` instead of throwing; a check that fails counts as no
    // file there.
    if (std::filesystem::exists(target, error)) return target;
    auto bytes = VadevFramework::FileManager::Instance().ReadSync(relativePath);
    if (!bytes) return target;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), error);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!file) Engine::Debug::LogError("BrowserFavModel: a preset icon could not be written: " + target);
    return target;
}

// Does not look for duplicates: both callers test Holds first. The list is saved before the
// record, so a stop between the two leaves an address without a record, which the next load drops.
void BrowserFavModel::Store(const std::string& url, std::shared_ptr<BrowserFavData> data) {
    m_FavUrlArr.push_back(url);
    FavSave().Save(m_Key, m_FavUrlArr, m_SavePath);
    FavSave().Save(url, ToJson(*data), m_SavePath);
    m_DataList.push_back(std::move(data));
}

void BrowserFavModel::Add(const std::string& url, std::shared_ptr<BrowserFavData> data) {
    if (url.empty() || !data || Holds(m_FavUrlArr, url)) return;
    SendFavEvent(VadevFramework::ViewEventID::OnSavWebSuc);
    Store(url, std::move(data));
}

// The address selects the saved record, but the entry in m_DataList is found by pointer, so `data`
// has to be the very object that DataList handed out, not an equal copy.
void BrowserFavModel::Remove(const std::string& url, const std::shared_ptr<BrowserFavData>& data) {
    if (url.empty() || !FavSave().KeyExists(url, m_SavePath)) return;
    FavSave().DeleteKey(url, m_SavePath);
    std::erase(m_FavUrlArr, url);
    std::erase(m_DataList, data);
    FavSave().Save(m_Key, m_FavUrlArr, m_SavePath);
}

std::string BrowserFavModel::ToJson(const BrowserFavData& data) {
    return nlohmann::json{{"name", data.name}, {"iconpath", data.iconpath}, {"url", data.url}}.dump();
}

std::shared_ptr<BrowserFavData> BrowserFavModel::FromJson(const std::string& text, std::string_view what) {
    // With exceptions turned off, a text that does not parse gives a discarded value, which is not
    // an object either, so one test covers both cases.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::Debug::LogError("BrowserFavModel: a " + std::string(what) +
                                "'s record is not a JSON object: " + Engine::LogText::Bounded(text));
        return nullptr;
    }
    auto data = std::make_shared<BrowserFavData>();
    // A member that is missing or not a string reads as empty, so an incomplete record still
    // loads.
    auto member = [&json](const char* name) {
        auto it = json.find(name);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    data->name = member("name");
    data->iconpath = member("iconpath");
    data->url = member("url");
    return data;
}

void BrowserFavModel::LoadUrls(std::vector<std::string>& list) {
    if (!list.empty()) return;
    list = FavSave().Load<std::vector<std::string>>(m_HomeFavKey, {}, m_HomeFavSavePath);
}

const std::vector<std::string>& BrowserFavModel::WebFavStrList() {
    LoadUrls(m_WebFavStrList);
    return m_WebFavStrList;
}

const std::vector<std::string>& BrowserFavModel::HomeWebFavStrList() {
    LoadUrls(m_HomeWebFavStrList);
    return m_HomeWebFavStrList;
}

// Null means that no addresses are saved yet, and the next call looks again. Once built, the list
// is kept even if every record was unreadable and it came out empty.
const BrowserFavList* BrowserFavModel::WebFavList() {
    if (!m_WebFavList && !WebFavStrList().empty()) {
        BrowserFavList list;
        for (const std::string& url : m_WebFavStrList) {
            auto text = FavSave().Load<std::string>(url, {}, m_HomeFavSavePath);
            if (text.empty()) continue;
            if (auto data = FromJson(text)) list.push_back(std::move(data));
        }
        m_WebFavList = std::move(list);
    }
    return m_WebFavList ? &*m_WebFavList : nullptr;
}

void BrowserFavModel::SaveHomeUrls() { FavSave().Save(m_HomeFavKey, m_HomeWebFavStrList, m_HomeFavSavePath); }

void BrowserFavModel::AddHomeFav(const std::string& url, std::shared_ptr<BrowserFavData> data) {
    // The call to HomeWebFavStrList also loads the saved addresses, so the new one is appended to
    // them; saving an unloaded list would overwrite the others.
    if (url.empty() || !data || Holds(HomeWebFavStrList(), url)) return;
    SendFavEvent(VadevFramework::ViewEventID::OnAddHomeWebSuc);
    m_HomeWebFavStrList.push_back(url);
    SaveHomeUrls();
    // Built now, the list cannot hold the new record twice: it is saved below.
    WebFavList();
    // WebFavList leaves the list unset when it finds no addresses, and the record needs a list to
    // go into.
    if (!m_WebFavList) m_WebFavList.emplace();
    m_WebFavList->push_back(data);
    FavSave().Save(url, ToJson(*data), m_HomeFavSavePath);
}

void BrowserFavModel::RemoveHomeFav(const std::string& url) {
    if (url.empty() || !FavSave().KeyExists(url, m_HomeFavSavePath)) return;
    // Called for its loading alone: the erase and the save below must work on the full saved list.
    HomeWebFavStrList();
    std::erase(m_HomeWebFavStrList, url);
    SaveHomeUrls();
    FavSave().DeleteKey(url, m_HomeFavSavePath);
    // A list not built yet needs no change, as it will be built from the file without this record.
    if (m_WebFavList)
        std::erase_if(*m_WebFavList, [&url](const std::shared_ptr<BrowserFavData>& data) { return data->url == url; });
}

}  // namespace Nimbo
