/*
 * Keeps the open web windows in a vector whose back is the current one, and sends that entry as an
 * event when the list changes. Creating and selecting put a model at the back before they send,
 * and removing sends whatever is then at the back. A new model gets its address and ID before it
 * joins the list, so listeners can use both at once.
 */
#include "browser/web/WebBrowserListModel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"

namespace Nimbo {

std::string WebBrowserListModel::NewGuid() {
    static std::mt19937_64 s_Random{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(s_Random());
    // Keeps the low four random bits and sets the high four to 0100: 0xab becomes 0x4b, so the
    // third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
    }
    return text;
}

void WebBrowserListModel::SendCurrent() const {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::ChangeCurWebModel,
                                                        {Engine::Value::FromObject(PickFirst())});
}

void WebBrowserListModel::SelectAsFirst(const std::shared_ptr<IWebBrowserModel>& model) {
    std::shared_ptr<IWebBrowserModel> selected = model;  // `model` may be an entry of the list itself
    // Erasing first makes a reselected window move to the back instead of being listed twice.
    std::erase(m_WebBrowserListModelList, selected);
    m_WebBrowserListModelList.push_back(std::move(selected));
    SendCurrent();
}

std::shared_ptr<IWebBrowserModel> WebBrowserListModel::PickFirst() const {
    return m_WebBrowserListModelList.empty() ? nullptr : m_WebBrowserListModelList.back();
}

void WebBrowserListModel::CreateNewWebModel(const std::optional<std::string>& url) {
    // At the limit the request is dropped without an event, and the current window stays.
    if (m_WebBrowserListModelList.size() >= kMaxWindows) return;
    auto model = VadevFramework::Container::Resolve<IWebBrowserModel>();
    if (!model) return;  // the container has logged it
    model->SetOriURL(url);
    model->SetID(NewGuid());
    m_WebBrowserListModelList.push_back(std::move(model));
    SendCurrent();
}

std::shared_ptr<IWebBrowserModel> WebBrowserListModel::QueryWebModel(const std::string& id) const {
    for (const auto& model : m_WebBrowserListModelList)
        if (model && model->ID() == id) return model;
    return nullptr;
}

void WebBrowserListModel::RemoveWebModel(const std::shared_ptr<IWebBrowserModel>& model) {
    auto found = std::find(m_WebBrowserListModelList.begin(), m_WebBrowserListModelList.end(), model);
    if (found == m_WebBrowserListModelList.end()) return;
    m_WebBrowserListModelList.erase(found);
    // Also sent when the removed window was not the current one; listeners then get the same model
    // again.
    if (!m_WebBrowserListModelList.empty()) SendCurrent();
}

}  // namespace Nimbo
