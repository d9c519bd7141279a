#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/LifetimeToken.h"

namespace NimboHost {

// The host's "store APPID" lines: a tap on the button of one store app, as
// the app details page has it. The first tap asks the store for the app's
// record and, once it has come, binds the app to a store app flow of its
// own and taps it; later taps tap that flow (a second tap while it
// downloads cancels, one on the installed app opens it). What the button
// shows is printed as JSON lines: {"store":{"app":ID,"text":TEXT}} and
// {"store":{"app":ID,"progress":P}} (P rounded to two decimals). An app
// the store does not know is logged. Main thread only; Clear before the
// engine shuts down.
class HostStore {
public:
    // Out of line, where App is complete: a throwing member destroys m_Apps.
    explicit HostStore(std::function<void(const std::string& line)> print);
    ~HostStore();
    HostStore(const HostStore&) = delete;
    HostStore& operator=(const HostStore&) = delete;

    void Tap(const std::string& appId);
    void Clear();

private:
    class Holder;
    struct App;

    std::function<void(const std::string& line)> m_Print;
    std::map<std::string, std::unique_ptr<App>> m_Apps;
    std::set<std::string> m_Asking;
    Engine::LifetimeToken m_Life;
};

}  // namespace NimboHost
