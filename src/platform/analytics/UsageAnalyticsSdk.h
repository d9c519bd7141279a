#pragma once

#include <map>
#include <memory>
#include <string>

namespace Platform {

// The usage-analytics SDK of the platform: started with an application key
// and a channel id, it takes a profile sign-in, events with an id and a
// label or an attribute map, level start, finish and failure, payments and
// a user level. One SDK is installed for the process (by the host, or by a
// test); with none installed, the shell's analytics adapter reports nowhere.
// Main thread only.
class UsageAnalyticsSdk {
public:
    using Attributes = std::map<std::string, std::string>;

    virtual ~UsageAnalyticsSdk() = default;

    virtual void Start(const std::string& appKey, const std::string& channelId) = 0;
    virtual void ProfileSignIn(const std::string& userId) = 0;
    virtual void OnEvent(const std::string& eventId, const std::string& label) = 0;
    virtual void OnEventObject(const std::string& eventId, const Attributes& attributes) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelFinish(const std::string& level) = 0;
    virtual void LevelFail(const std::string& level) = 0;
    virtual void Pay(double cash, double coin, int source) = 0;
    virtual void SetUserLevel(int level) = 0;

    // The installed SDK, or null.
    static UsageAnalyticsSdk* Installed();
    // Replaces the installed SDK; null uninstalls.
    static void Install(std::shared_ptr<UsageAnalyticsSdk> sdk);
};

}  // namespace Platform
