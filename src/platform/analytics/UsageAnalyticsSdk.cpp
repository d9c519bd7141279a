/*
 * Keeps the installed SDK in a function-local static, built on first use, so Install works even
 * during static initialisation elsewhere.
 */
#include "platform/analytics/UsageAnalyticsSdk.h"

namespace Platform {
namespace {

std::shared_ptr<UsageAnalyticsSdk>& Slot() {
    static std::shared_ptr<UsageAnalyticsSdk> installed;
    return installed;
}

}  // namespace

UsageAnalyticsSdk* UsageAnalyticsSdk::Installed() { return Slot().get(); }

void UsageAnalyticsSdk::Install(std::shared_ptr<UsageAnalyticsSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace Platform
