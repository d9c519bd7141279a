#include "shell/favourites/BrowserFavModel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/save/SaveSystem.h"

namespace Nimbo {
namespace {

Platform::SaveSystem& FavSave() { return Platform::SaveSystem::Instance(); }

bool Holds(const std::vector<std::string>& list, const std::string& url) {
    return std::find(list.begin(), list.end(), url) != list.end();
}

}  // namespace

std::string BrowserFavModel::ToJson(const BrowserFavData& data) {
    return nlohmann::json{{"name", data.name}, {"iconpath", data.iconpath}, {"url", data.url}}.dump();
}

std::shared_ptr<BrowserFavData> BrowserFavModel::FromJson(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Engine::Debug::LogError("BrowserFavModel: a home favourite's record is not a JSON object: " +
                                Engine::LogText::Bounded(text));
        return nullptr;
    }
    auto data = std::make_shared<BrowserFavData>();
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
    if (url.empty() || !data || Holds(HomeWebFavStrList(), url)) return;
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnAddHomeWebSuc);
    m_HomeWebFavStrList.push_back(url);
    SaveHomeUrls();
    // Built now, the list cannot hold the new record twice: it is saved below.
    WebFavList();
    if (!m_WebFavList) m_WebFavList.emplace();
    m_WebFavList->push_back(data);
    FavSave().Save(url, ToJson(*data), m_HomeFavSavePath);
}

void BrowserFavModel::RemoveHomeFav(const std::string& url) {
    if (url.empty() || !FavSave().KeyExists(url, m_HomeFavSavePath)) return;
    HomeWebFavStrList();
    std::erase(m_HomeWebFavStrList, url);
    SaveHomeUrls();
    FavSave().DeleteKey(url, m_HomeFavSavePath);
    if (m_WebFavList)
        std::erase_if(*m_WebFavList, [&url](const std::shared_ptr<BrowserFavData>& data) { return data->url == url; });
}

}  // namespace Nimbo
