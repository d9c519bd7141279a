#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/guide/ITrigger.h"

namespace VadevFramework {

using TriggerList = std::vector<std::shared_ptr<ITrigger>>;

// The trigger side of a guide or a step: its triggers, loaded on the first
// tracking (GetTriggerArray) and kept for the object's life, and whether
// they are started. Every report of a trigger re-checks them all; when all
// are ready OnAllTriggerEvent(true) runs, at the first one that is not,
// OnAllTriggerEvent(false); a handler that is not tracking decides
// nothing, so one stopped during its own start (its step or guide ended
// there) does not start again. Triggers may report inside their own Start.
// Handlers live in shared pointers: the triggers' listener holds the
// handler weakly, and each entry point keeps it alive while it runs, since
// a report may end the guide that holds it. Main thread only.
class GuideTriggerHandler : public std::enable_shared_from_this<GuideTriggerHandler> {
public:
    virtual ~GuideTriggerHandler() = default;

    virtual bool CheckNeedJump() { return false; }
    virtual void OnAllTriggerEvent(bool /*ready*/) {}
    virtual std::optional<TriggerList> GetTriggerArray() { return std::nullopt; }

    // False (nothing started) when the handler is skipped or has no triggers.
    bool StartTrack();
    void StopTrack();
    void OnTriggerEvent(bool result, ITrigger& trigger);
    void CheckAllTriggerState();
    bool IsTracking() const { return m_IsTracking; }

    // The triggers of a trigger text and its row's common parameters
    // (nullopt: the row has none); nullopt when none could be made.
    static std::optional<TriggerList> LoadTrigger(std::string_view context, std::optional<std::string_view> common);

private:
    std::optional<TriggerList> m_TriggerList;
    bool m_IsTracking = false;
};

// A table text as the grammar takes a row's common parameters: an empty
// cell is no text.
inline std::optional<std::string_view> CommonText(std::string_view cell) {
    return cell.empty() ? std::nullopt : std::optional<std::string_view>(cell);
}

}  // namespace VadevFramework
