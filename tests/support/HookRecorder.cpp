/*
 * Keeps the recorders' shared log in a function-local static, created on first use, which Take
 * joins and empties.
 */
#include "support/HookRecorder.h"

namespace NimboTest {

std::vector<std::string>& HookRecorder::Entries() {
    static std::vector<std::string> entries;
    return entries;
}

std::string HookRecorder::Take() {
    std::string joined;
    for (const auto& entry : Entries()) joined += (joined.empty() ? "" : " ") + entry;
    Clear();
    return joined;
}

void HookRecorder::Note(std::string_view text) { Entries().emplace_back(text); }

void HookRecorder::Clear() { Entries().clear(); }

void HookRecorder::Update() {
    Record("Update");
    if (!nextUpdate) return;
    // Moved out and cleared before the call, so the action can set a new nextUpdate for the
    // following frame without losing it.
    auto action = std::move(nextUpdate);
    nextUpdate = nullptr;
    action();
}

void HookRecorder::Record(std::string_view hook) { Entries().push_back(name() + "." + std::string(hook)); }

}  // namespace NimboTest
