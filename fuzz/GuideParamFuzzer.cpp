// Feeds arbitrary guide-table texts to the parameter grammar. The input is
// an entry text, then, after the first line feed, a row's common parameter
// text (no line feed: the row has none). The entries are parsed, the common
// array built (with a runtime parameter class registered, so that its
// references are filled too), each entry's parameters resolved and the
// triggers made. Every input must end in values, log lines or nothing,
// never in a crash, a leak or an endless loop.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "settings/guide/GuideConfigParamProcess.h"
#include "settings/guide/GuideManager.h"
#include "settings/guide/GuideTriggerHandler.h"
#include "settings/guide/GuideTriggers.h"
#include "settings/guide/IRuntimeParam.h"

namespace {

class FuzzParam : public VadevFramework::IRuntimeParam {
public:
    static constexpr const char* kTypeName = "FuzzParam";
    void SetParam(const Engine::ObjectArray&) override {}
};

bool SetUpGuideFuzz() {
    Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    VadevFramework::GuideManager::Instance().RegisterGuideTrigger<Nimbo::EmptyTrigger>();
    VadevFramework::GuideManager::Instance().RegisterRuntimeParam<FuzzParam>();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool s_Ready = SetUpGuideFuzz();
    (void)s_Ready;
    using VadevFramework::GuideConfigParamProcess;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view text = input.substr(0, input.find('\n'));
    std::optional<std::string_view> common;
    if (text.size() < input.size()) common = input.substr(text.size() + 1);
    auto array = GuideConfigParamProcess::ProcessCommon(common, GuideConfigParamProcess::RowKind::Command);
    for (const GuideConfigParamProcess::Entry& entry : GuideConfigParamProcess::SplitEntries(text))
        (void)GuideConfigParamProcess::EntryParam(entry, array);
    (void)VadevFramework::GuideTriggerHandler::LoadTrigger(text, common);
    return 0;
}
