#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/UsageAnalyticsSdk.h"

namespace Platform {

// The usage-analytics SDK of this machine: it sends nothing anywhere and
// keeps the calls it receives, in order, for tests and for the host's
// output; a long run keeps the latest (Engine::AppendToJournal). Main thread
// only.
class UsageAnalyticsSdkRecorder : public UsageAnalyticsSdk {
public:
    // One SDK call: "start", "signIn", "event", "eventObject", "levelStart",
    // "levelFinish", "levelFail", "pay" or "userLevel", with its arguments as
    // texts in call order ("pay": cash, coin, source) and, for "eventObject",
    // the attributes.
    struct Record {
        std::string call;
        std::vector<std::string> args;
        Attributes attributes;

        bool operator==(const Record&) const = default;
        // {"analytics":"event","args":["Touch_Pad","HOME"]}, with "attributes" when there are any.
        std::string ToJsonLine() const;
    };
    using Observer = std::function<void(const Record& record)>;

    void Start(const std::string& appKey, const std::string& channelId) override;
    void ProfileSignIn(const std::string& userId) override;
    void OnEvent(const std::string& eventId, const std::string& label) override;
    void OnEventObject(const std::string& eventId, const Attributes& attributes) override;
    void LevelStart(const std::string& level) override;
    void LevelFinish(const std::string& level) override;
    void LevelFail(const std::string& level) override;
    void Pay(double cash, double coin, int source) override;
    void SetUserLevel(int level) override;

    const std::vector<Record>& Records() const { return m_Records; }
    void Clear() { m_Records.clear(); }
    // Told of every record as it is made.
    void SetObserver(Observer observer) { m_Observer = std::move(observer); }

private:
    void Add(Record record);

    std::vector<Record> m_Records;
    Observer m_Observer;
};

}  // namespace Platform
