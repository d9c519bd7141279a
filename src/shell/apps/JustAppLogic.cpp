/*
 * Keeps two optional app records in the save system. Both slots go through the same Load and Save
 * helpers and differ only in their key.
 */
#include "shell/apps/JustAppLogic.h"

#include "platform/save/SaveSystem.h"

namespace Nimbo {
namespace {

std::optional<AppModel> Load(const char* key) {
    // The raw JSON is looked at first so that a saved null can come back as nullopt; the typed
    // load runs only for a non-null value.
    std::optional<nlohmann::json> value = Platform::SaveSystem::Instance().LoadValue(key);
    if (!value) return AppModel{};
    if (value->is_null()) return std::nullopt;
    return Platform::SaveSystem::Instance().Load<AppModel>(key, AppModel{});
}

// An empty optional is written as JSON null, which Load turns back into nullopt, so a cleared slot
// stays distinct from one never saved.
void Save(const char* key, const std::optional<AppModel>& value) {
    Platform::SaveSystem::Instance().SaveValue(key, value ? nlohmann::json(*value) : nlohmann::json());
}

}  // namespace

std::optional<AppModel> JustAppLogic::AppModelValue_1() { return Load(m_AppModelKey_1); }
void JustAppLogic::SetAppModelValue_1(const std::optional<AppModel>& value) { Save(m_AppModelKey_1, value); }
std::optional<AppModel> JustAppLogic::AppModelValue_2() { return Load(m_AppModelKey_2); }
void JustAppLogic::SetAppModelValue_2(const std::optional<AppModel>& value) { Save(m_AppModelKey_2, value); }

}  // namespace Nimbo
