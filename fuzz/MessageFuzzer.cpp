// Feeds arbitrary texts to the entry point of the Android side's messages,
// with the shell started and the simulated Android side answering, as on
// the device. Every input must end in a log line or a message's effects,
// never in a crash, a leak or an endless loop.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "platform/android/AndroidSide.h"
#include "shell/app/AppEntry.h"
#include "shell/message/MessageEnumRule.h"
#include "shell/message/OpenSceneModel.h"

namespace {

Platform::AndroidSide& Side() {
    static Platform::AndroidSide* const side = new Platform::AndroidSide();
    return *side;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    Side().Start();
    Nimbo::AppEntry::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh scene request model each time, so that its entries do not pile up.
    VadevFramework::Container::RegistSingleton<Nimbo::IOpenSceneModel, Nimbo::OpenSceneModel>();
    Nimbo::MessageEnumRule::Match(std::string(reinterpret_cast<const char*>(data), size));
    Side().ClearJournal();
    return 0;
}
