#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/android/AndroidSideCore.h"
#include "platform/java/JavaValue.h"

namespace Platform {

// The Android side's offline speech recogniser, reached through the call
// bridge's requests named "QVVoice.<method>" (addNormalInstruct,
// addInstructZH, addNumberInstruct, removeInstruct, removeInstructZH,
// commit, clearNumberInstruct, clearAllInstruct, setIgnoreSoundEffect).
// Adds and removals wait in AndroidDevice::voicePending until a commit
// applies them in order; the recogniser then listens for
// AndroidDevice::voiceWords. Hearing a word (Hear, for the host's and the
// tests' speech) calls back the object and method its add named, with the
// word as added, through the engine's object messages, queued to the main
// thread as the engine does with Java callbacks.
//
// A request whose parameters do not parse throws as the Java side would
// (org.json.JSONException). Any thread; the device state is under the
// core's lock.
class OfflineRecogniser {
public:
    static constexpr const char* kPrefix = "QVVoice.";
    // addNumberInstruct makes at most this many words.
    static constexpr int kMaximumNumbers = 1000;

    OfflineRecogniser() = delete;

    // Answers one "QVVoice." request (null).
    static JavaValue Answer(AndroidSideCore& core, const nlohmann::json& request);
    // The wearer said `speech`: the first listened word that equals it,
    // ignoring letter case and blanks at either end, is called back. False
    // (with a warning) when no word matches.
    static bool Hear(AndroidSideCore& core, const std::string& speech);
};

}  // namespace Platform
