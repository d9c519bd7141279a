#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "framework/core/Singleton.h"
#include "settings/guide/AbstractGuideCommand.h"
#include "settings/guide/IRuntimeParam.h"
#include "settings/guide/ITrigger.h"

namespace VadevFramework {

// Makes new objects of a registered class by its class name, as the guide
// tables name them. The first creator registered under a name stays; a
// second logs "Already Add Creator for :" with the name. Main thread only.
template <class T>
class GuideFactory {
public:
    using Creator = std::function<std::shared_ptr<T>()>;

    void RegisterCreator(const std::string& name, Creator creator) {
        if (m_Creators.contains(name)) {
            Engine::Debug::LogWarning("Already Add Creator for :" + name);
            return;
        }
        m_Creators.emplace(name, std::move(creator));
    }
    // A new object, or null for an unknown name.
    std::shared_ptr<T> Create(const std::string& name) const {
        auto found = m_Creators.find(name);
        return found == m_Creators.end() ? nullptr : found->second();
    }

private:
    std::unordered_map<std::string, Creator> m_Creators;
};

class GuideTriggerFactory : public GuideFactory<ITrigger>, public Singleton<GuideTriggerFactory> {
    friend class Singleton<GuideTriggerFactory>;
    GuideTriggerFactory() = default;
};

class GuideCommandFactory : public GuideFactory<AbstractGuideCommand>, public Singleton<GuideCommandFactory> {
    friend class Singleton<GuideCommandFactory>;
    GuideCommandFactory() = default;
};

class RuntimeParamFactory : public GuideFactory<IRuntimeParam>, public Singleton<RuntimeParamFactory> {
    friend class Singleton<RuntimeParamFactory>;
    RuntimeParamFactory() = default;
};

}  // namespace VadevFramework
