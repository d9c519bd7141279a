/*
 * Taps store apps by id and prints what their buttons show. The first Tap notes the id in m_Asking
 * and requests the record; the answer builds an App, binds its flow, and only then stores it in
 * m_Apps and taps it. Later taps find the flow there. Clear empties both collections, so an answer
 * that comes afterwards is dropped unless the id was asked for again.
 */
#include "HostStore.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"
#include "shell/download/AppDownloadLogic.h"
#include "store/flow/StoreAppFlow.h"

namespace NimboHost {

// Prints what the button of one app shows.
class HostStore::Holder : public Nimbo::IStoreAppFlowHolder {
public:
    Holder(std::string appId, const std::function<void(const std::string&)>& print)
        : m_AppId(std::move(appId)), m_Print(print) {}

    void ShowText(const std::string& text) override { Print("text", text); }
    void ShowProgress(float progress) override { Print("progress", std::round(progress * 100) / 100); }

private:
    void Print(const char* field, const nlohmann::json& value) const {
        m_Print(nlohmann::json{{"store", {{"app", m_AppId}, {field, value}}}}.dump());
    }

    std::string m_AppId;
    // Refers to the store's own m_Print, so a Holder must not outlive its HostStore.
    const std::function<void(const std::string&)>& m_Print;
};

struct HostStore::App {
    App(const std::string& appId, const std::function<void(const std::string&)>& print)
        : holder(appId, print), flow(holder, Nimbo::StoreAppFlowVariant::DetailsPage()) {}

    // Declared before `flow`: it is complete when the flow's constructor takes it, and still there
    // while the flow is destroyed.
    Holder holder;
    Nimbo::StoreAppFlow flow;
};

HostStore::HostStore(std::function<void(const std::string& line)> print) : m_Print(std::move(print)) {}

HostStore::~HostStore() { Clear(); }

void HostStore::Clear() {
    m_Apps.clear();
    m_Asking.clear();
}

void HostStore::Tap(const std::string& appId) {
    if (const auto found = m_Apps.find(appId); found != m_Apps.end()) {
        found->second->flow.Tap();
        return;
    }
    if (!m_Asking.insert(appId).second) return;  // its record is on its way
    Nimbo::AppDownloadLogic::GetAppInfoData(
        appId, "us",
        [this, appId, life = m_Life.Watch()](bool success,
                                             std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> record, long) {
            // The token is tested first, because `this` may be gone by now. After Clear, erase
            // finds no id and returns 0, which ends the answer here.
            if (life.expired() || !m_Asking.erase(appId)) return;
            if (!success || !record || !record->data) {
                Engine::Debug::LogError("nimbo: the store has no app " + Engine::LogText::Bounded(appId));
                return;
            }
            auto app = std::make_unique<App>(appId, m_Print);
            app->flow.Bind(record);
            // The app is dropped without entering m_Apps, and its id has left m_Asking, so the
            // next tap asks the store again.
            if (app->flow.State() == Nimbo::StoreAppState::Unbound) return;  // logged by the flow
            m_Apps.emplace(appId, std::move(app)).first->second->flow.Tap();
        });
}

}  // namespace NimboHost
