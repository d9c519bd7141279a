/*
 * Declares the usage reports as calls that return nothing, apart from Platform. DataAnalysisMgr
 * both implements this interface and holds a list of its implementers, so screens call the front
 * just as the front calls an adapter. A report added here must be implemented by the front and by
 * each adapter, or they can no longer be created.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace VadevFramework::SDKAdapter {

// Where usage reports go: the analytics front and each analytics SDK's adapter.
class IDataAnalysisAdapter {
public:
    using Dic = std::map<std::string, std::string>;

    virtual ~IDataAnalysisAdapter() = default;

    virtual std::string Platform() const = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void LevelBegin(const std::string& levelID) = 0;
    virtual void LevelComplate(const std::string& levelID) = 0;
    virtual void LevelFailed(const std::string& levelID, const std::string& reason) = 0;
    virtual void CustomEvent(const std::string& eventID, const std::string& label, const Dic& dic) = 0;
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                  const Dic& dic) = 0;
    virtual void CustomEventDuration(const std::string& eventID, std::int64_t duration) = 0;
    // The front passes each pair on at once and keeps none, so any gathering until
    // CustomEventMapSend is up to the adapter.
    virtual void CustomEventMapValue(const std::string& key, const std::string& value) = 0;
    virtual void CustomEventMapSend(const std::string& eventID) = 0;
    virtual void Pay(double cash, double coin) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void CustomEventDic(const std::string& eventId, const Dic& dic) = 0;
    virtual void CheckRemoteConfig() = 0;
};

}  // namespace VadevFramework::SDKAdapter
