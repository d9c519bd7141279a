#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/tables/TDGuide.h"
#include "settings/guide/GuideFactory.h"

namespace VadevFramework {

class Guide;
class GuideStep;

// Runs the guides of the "guide" table. Guides whose RequireGuideId is not
// finished wait as rows (untracked); the others are tracked and start when
// their triggers are ready. Finished guides ("guide_{id}", bool) and the
// last key step reached ("guidekey_{id}", int) are kept in the data record,
// saved at once: a finished guide is not tracked again, and an unfinished
// one resumes after its last key step. Triggers, commands and runtime
// parameters are registered by class name (T::kTypeName) before the first
// guide starts. Every list is walked by index and re-read at every pass:
// starts and completions call back into the manager synchronously. Main
// thread only.
class GuideManager : public Singleton<GuideManager> {
public:
    template <class T>
    void RegisterGuideTrigger() {
        GuideTriggerFactory::Instance().RegisterCreator(T::kTypeName, [] { return std::make_shared<T>(); });
    }
    template <class T>
    void RegisterGuideCommand() {
        GuideCommandFactory::Instance().RegisterCreator(T::kTypeName, [] { return std::make_shared<T>(); });
    }
    template <class T>
    void RegisterRuntimeParam() {
        RuntimeParamFactory::Instance().RegisterCreator(T::kTypeName, [] { return std::make_shared<T>(); });
    }

    void StartGuideTrack();
    void ReStartGuideTrack();
    void FinishAll();
    void FinishStep(const GuideStep& step);
    void FinishGuide(const std::shared_ptr<Guide>& guide);
    void ReCheckUnTrackGuide();
    void SaveFinishGuideID(int guideID);
    bool IsGuideFinish(int guideID);
    int GetGuideLastStep(int guideID);
    void AddTrackingGuide(const std::shared_ptr<Guide>& guide);

    static std::string GetGuideKey(int guideID) { return "guide_" + std::to_string(guideID); }
    static std::string GetLastKeyStepKey(int guideID) { return "guidekey_" + std::to_string(guideID); }

    const std::vector<std::shared_ptr<Guide>>& TrackingGuides() const { return m_TrackingGuide; }
    const std::vector<TDGuideTable::RowPtr>& UnTrackGuides() const { return m_UnTrackGuide; }

private:
    friend class Singleton<GuideManager>;
    GuideManager() = default;

    void RemoveTracking(const std::shared_ptr<Guide>& guide);

    std::vector<std::shared_ptr<Guide>> m_TrackingGuide;
    std::vector<TDGuideTable::RowPtr> m_UnTrackGuide;
};

}  // namespace VadevFramework
