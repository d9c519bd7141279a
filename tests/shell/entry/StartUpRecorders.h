/*
 * Replaces the features' modules with recorders that write their calls into one static journal.
 * The container creates the recorders, so tests never hold one; they steer and read them through
 * StartUpJournal instead. RegisterStartUpRecorders resets that shared state and then binds the
 * three modules.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/Container.h"
#include "shell/entry/IEntry.h"
#include "shell/services/IGuideModule.h"
#include "shell/services/ISettingLogic.h"
#include "shell/services/IVoiceModules.h"

namespace NimboTest {

// The features' start-up calls as the shell makes them, noted in one
// journal as "<call>@<frame>", with what a step saw where it matters.
struct StartUpJournal {
    // The static inside an inline function is one object for the whole program, so recorders and
    // tests in different source files share it. The reference lets callers clear it.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    // The frame is read at the moment of the call: a call made in frame 3 ends in "@3". Order in
    // the journal is call order.
    static void Note(const std::string& call) {
        Calls().push_back(call + "@" + std::to_string(Engine::Time::frameCount()));
    }
    // What the guide's Initialized noticed when it ran; set by the test.
    static std::string (*&GuideWitness())() {
        // Returns a reference to the function pointer, so a test installs its witness by
        // assignment. Null means no witness.
        static std::string (*witness)() = nullptr;
        return witness;
    }
    static bool& TourFinished() {
        static bool finished = false;
        return finished;
    }
    static void Reset() {
        Calls().clear();
        GuideWitness() = nullptr;
        TourFinished() = false;
    }
};

class RecordingGuideModule : public Nimbo::IGuideModule {
public:
    void Initialized() override {
        // The first pair of parentheses fetches the pointer, the second calls it. A witness
        // returning "ready" in frame 2 gives "GuideModule.Initialized(ready)@2"; without one the
        // note is "GuideModule.Initialized@2".
        StartUpJournal::Note(StartUpJournal::GuideWitness()
                                 ? "GuideModule.Initialized(" + StartUpJournal::GuideWitness()() + ")"
                                 : "GuideModule.Initialized");
    }
    // Answers without a note, so asking about the tour leaves the journal empty.
    bool IsFinishGuide() override { return StartUpJournal::TourFinished(); }
    void ClearGuide() override { StartUpJournal::Note("GuideModule.ClearGuide"); }
    void StartGuide() override { StartUpJournal::Note("GuideModule.StartGuide"); }
};

class RecordingSettingLogic : public Nimbo::ISettingLogic {
public:
    void RestoreEyeProtection() override { StartUpJournal::Note("SettingLogic.RestoreEyeProtection"); }
    void RestoreThreeDof() override { StartUpJournal::Note("SettingLogic.RestoreThreeDof"); }
    void RestoreSetting() override { StartUpJournal::Note("SettingLogic.RestoreSetting"); }
};

class RecordingVoiceModules : public Nimbo::IVoiceModules {
public:
    void OfflineVoiceInitialized() override { StartUpJournal::Note("OfflineVoiceModule.Initialized"); }
    void OnlineVoiceInitialized() override { StartUpJournal::Note("OnlineVoiceLogic.Initialized"); }
};

class RecordingEntry : public Nimbo::IEntry {
public:
    void Entry() override { StartUpJournal::Note("IEntry.Entry"); }
};

// Registers the recorders of the features' calls (not the entry).
inline void RegisterStartUpRecorders() {
    // Also drops a witness or finished flag left by an earlier test, so tests set theirs after
    // this call.
    StartUpJournal::Reset();
    VadevFramework::Container::Regist<Nimbo::IGuideModule, RecordingGuideModule>();
    VadevFramework::Container::Regist<Nimbo::ISettingLogic, RecordingSettingLogic>();
    VadevFramework::Container::Regist<Nimbo::IVoiceModules, RecordingVoiceModules>();
}

}  // namespace NimboTest
