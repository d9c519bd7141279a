#pragma once

#include <optional>
#include <string>

#include "settings/guide/AbstractGuideCommand.h"

namespace Nimbo {

// Sends one event without parameters ([0] enumeration name, [1] member
// name, as GuideEventName resolves them) and completes its step at once.
// Names that do not resolve are logged when set; the command then sends
// nothing and still completes.
class EventCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "EventCommand";
    void SetParam(const Engine::ObjectArray& pv) override;
    void OnStart() override;

private:
    std::string m_EnumName;
    std::string m_MemberName;
    std::optional<int> m_EventID;
};

}  // namespace Nimbo
