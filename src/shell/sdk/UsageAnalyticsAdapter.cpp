/*
 * Forwards analytics calls to the installed platform SDK. DoAdapterInit starts the SDK and signs
 * the profile in; the reporting methods each go through WithSdk, which looks the SDK up anew on
 * every call and drops the report when there is none.
 */
#include "shell/sdk/UsageAnalyticsAdapter.h"

#include "framework/util/Helper.h"
#include "platform/analytics/UsageAnalyticsSdk.h"

namespace VadevFramework::SDKAdapter {
namespace {

// Cuts blanks at both ends and keeps inner ones: for "  ab " first is 2 and the last non-blank is
// 3, so 3 - 2 + 1 = 2 characters remain. All-blank text gives an empty string.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The callable runs before WithSdk returns, so the lambdas below may capture their arguments by
// reference.
template <class F>
void WithSdk(F&& report) {
    if (::Platform::UsageAnalyticsSdk* sdk = ::Platform::UsageAnalyticsSdk::Installed()) report(*sdk);
}

}  // namespace

bool UsageAnalyticsAdapter::DoAdapterInit(std::shared_ptr<const SDKConfig>,
                                          std::shared_ptr<const SDKAdapterConfig> adapterConfig) {
    const auto* settings = dynamic_cast<const UsageAnalyticsConfig*>(adapterConfig.get());
    // The cast yields null both for a null pointer and for another adapter's settings, and either
    // one fails the start. A missing SDK does not: the result is still true.
    if (!settings) return false;
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) {
        sdk.Start(Trimmed(settings->androidAppKey), Helper::GetChannel());
        sdk.ProfileSignIn(kProfileUserId);
    });
    return true;
}

void UsageAnalyticsAdapter::LevelBegin(const std::string& levelID) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.LevelStart(levelID); });
}

void UsageAnalyticsAdapter::LevelComplate(const std::string& levelID) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.LevelFinish(levelID); });
}

void UsageAnalyticsAdapter::LevelFailed(const std::string& levelID, const std::string&) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.LevelFail(levelID); });
}

void UsageAnalyticsAdapter::CustomEvent(const std::string& eventID, const std::string& label, const Dic&) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.OnEvent(eventID, label); });
}

void UsageAnalyticsAdapter::Pay(double cash, double coin) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.Pay(cash, coin, kPaySource); });
}

void UsageAnalyticsAdapter::SetUserLevel(int level) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.SetUserLevel(level); });
}

void UsageAnalyticsAdapter::CustomEventDic(const std::string& eventId, const Dic& dic) {
    WithSdk([&](::Platform::UsageAnalyticsSdk& sdk) { sdk.OnEventObject(eventId, dic); });
}

}  // namespace VadevFramework::SDKAdapter
