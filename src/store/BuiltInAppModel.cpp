/*
 * Loads the voice app list on request and, once it has entries, answers from memory.
 */
#include "store/BuiltInAppModel.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "shell/apps/AppModelJson.h"

namespace Nimbo {

const AppList& BuiltInAppModel::VoiceAppList() {
    // Emptiness is the only mark of "not loaded yet", so a resource that holds an empty list is
    // parsed again on each call.
    if (!m_VoiceAppList.empty()) return m_VoiceAppList;
    auto resource = Engine::Resources::Load<Engine::TextAsset>(kVoiceAppListResource);
    if (!resource) {
        Engine::Debug::LogError(
            std::string("BuiltInAppModel.VoiceAppList: no resource ").append(kVoiceAppListResource));
        return m_VoiceAppList;
    }
    if (auto list = AppModelJson::ParseList(resource->text(), "BuiltInAppModel.VoiceAppList"))
        m_VoiceAppList = std::move(*list);
    return m_VoiceAppList;
}

}  // namespace Nimbo
