/*
 * Turns each SDK call into a Record of texts and passes it to Add, the one place that writes the
 * journal and tells the observer. Records can be compared as they are or written out as JSON
 * lines.
 */
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/base/JournalAppend.h"
#include "engine/base/Value.h"

namespace Platform {
namespace {

// Used for cash and coin, which are doubles; whole numbers such as the source go through
// std::to_string.
std::string NumberText(double number) { return Engine::Value(number).ToString(); }

}  // namespace

std::string UsageAnalyticsSdkRecorder::Record::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["analytics"] = call;
    line["args"] = args;
    // The ordered JSON type keeps insertion order, so "analytics" comes first. LevelStart("3") has
    // no attributes and gives {"analytics":"levelStart","args":["3"]}.
    if (!attributes.empty()) line["attributes"] = attributes;
    return Engine::CompactJson(line);
}

void UsageAnalyticsSdkRecorder::Start(const std::string& appKey, const std::string& channelId) {
    Add({"start", {appKey, channelId}, {}});
}

void UsageAnalyticsSdkRecorder::ProfileSignIn(const std::string& userId) { Add({"signIn", {userId}, {}}); }

void UsageAnalyticsSdkRecorder::OnEvent(const std::string& eventId, const std::string& label) {
    Add({"event", {eventId, label}, {}});
}

void UsageAnalyticsSdkRecorder::OnEventObject(const std::string& eventId, const Attributes& attributes) {
    Add({"eventObject", {eventId}, attributes});
}

void UsageAnalyticsSdkRecorder::LevelStart(const std::string& level) { Add({"levelStart", {level}, {}}); }

void UsageAnalyticsSdkRecorder::LevelFinish(const std::string& level) { Add({"levelFinish", {level}, {}}); }

void UsageAnalyticsSdkRecorder::LevelFail(const std::string& level) { Add({"levelFail", {level}, {}}); }

void UsageAnalyticsSdkRecorder::Pay(double cash, double coin, int source) {
    Add({"pay", {NumberText(cash), NumberText(coin), std::to_string(source)}, {}});
}

void UsageAnalyticsSdkRecorder::SetUserLevel(int level) { Add({"userLevel", {std::to_string(level)}, {}}); }

void UsageAnalyticsSdkRecorder::Add(Record record) {
    Engine::AppendToJournal(m_Records, std::move(record));
    // Reads the stored record, since `record` has been moved from. The reference is good for the
    // call only: a later append or Clear may end it, so an observer copies what it keeps.
    if (m_Observer) m_Observer(m_Records.back());
}

}  // namespace Platform
