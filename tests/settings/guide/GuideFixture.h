/*
 * Sets up guide tests: it registers scripted triggers, commands and parameters, writes the guide
 * and step tables from plain rows, and clears saved progress before each test. The commands and
 * parameters record their calls in one shared journal, which a test takes and compares as a list.
 * TestTrigger::Set and TestCommand::Complete stand in for outside events and reach the live
 * objects through static lists of raw pointers that the objects maintain themselves. A test calls
 * Tables before it starts tracking, and TearDown ends the guides that still run.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "framework/core/Container.h"
#include "framework/files/DataRecord.h"
#include "framework/tables/TDGuide.h"
#include "framework/tables/TDGuideStep.h"
#include "framework/tables/TableModule.h"
#include "platform/save/SaveSystem.h"
#include "settings/guide/AbstractGuideCommand.h"
#include "settings/guide/GuideManager.h"
#include "settings/guide/GuideModule.h"
#include "settings/guide/IRuntimeParam.h"
#include "settings/guide/ITrigger.h"
#include "settings/guide/RestartGuideCommand.h"
#include "shell/commands/CommandID.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace NimboTest {

// What the test doubles below did, in order, one line each.
inline std::vector<std::string>& GuideJournal() {
    // An inline function has one static for the whole program, so the doubles and the tests in
    // different source files share this journal.
    static std::vector<std::string> s_Journal;
    return s_Journal;
}

// Writes a null value as its own marker, which keeps it apart from an empty string. An empty array
// and a single empty value both give an empty text.
inline std::string GuideParamText(const Engine::ObjectArray& pv) {
    std::string text;
    for (size_t i = 0; i < pv.size(); ++i) {
        if (i) text += ",";
        text += pv[i].IsNull() ? "<null>" : pv[i].ToString();
    }
    return text;
}

// A trigger whose readiness the test sets by its name ([0], default ready):
// Set reports the change to every started trigger of that name.
class TestTrigger : public VadevFramework::ITrigger {
public:
    static constexpr const char* kTypeName = "TestTrigger";
    // Tests may write here before tracking starts, when there is no started trigger to report to.
    static inline std::map<std::string, bool> s_Ready;
    // Holds pointers without owning them; Stop and the destructor both take the trigger out.
    static inline std::vector<TestTrigger*> s_Started;

    ~TestTrigger() override { std::erase(s_Started, this); }
    // The contains test comes first because operator[] would insert false for an unknown name and
    // make it unready.
    bool isReady() const override { return !s_Ready.contains(m_Name) || s_Ready[m_Name]; }
    void SetParam(const Engine::ObjectArray& param) override { m_Name = param.empty() ? "" : param[0].ToString(); }
    void Start(Listener listener) override {
        m_Listener = std::move(listener);
        s_Started.push_back(this);
    }
    void Stop() override {
        m_Listener = nullptr;
        std::erase(s_Started, this);
    }
    static void Set(const std::string& name, bool ready) {
        // The state is stored before the listeners run, so one that asks isReady sees the new
        // value.
        s_Ready[name] = ready;
        // Listeners may start or stop triggers, which changes s_Started, so the loop walks a copy.
        std::vector<TestTrigger*> started = s_Started;
        for (TestTrigger* trigger : started)
            if (trigger->m_Name == name && trigger->m_Listener) trigger->m_Listener(ready, *trigger);
    }

private:
    std::string m_Name;
    Listener m_Listener;
};

// A command named by [0] that journals its calls ("Set a,b", "Start a",
// "Finish a false"); Complete(name) reports completion for every running
// one of that name. With [1] "now" it completes inside its own start; with
// [0] "throw" its SetParam throws.
class TestCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "TestCommand";
    // Lists commands from construction to destruction, running or not, so its size also tells how
    // many command objects exist.
    static inline std::vector<TestCommand*> s_Live;

    TestCommand() { s_Live.push_back(this); }
    ~TestCommand() override { std::erase(s_Live, this); }
    void SetParam(const Engine::ObjectArray& pv) override {
        // Throws before anything is journaled, so a refused command leaves no Set line.
        if (!pv.empty() && pv[0].ToString() == "throw") throw std::runtime_error("TestCommand: bad parameters");
        // A null first value, such as an unresolved reference, gives an empty name.
        m_Name = pv.empty() || pv[0].IsNull() ? "" : pv[0].ToString();
        m_Now = pv.size() > 1 && pv[1].ToString() == "now";
        GuideJournal().push_back("Set " + GuideParamText(pv));
    }
    void OnStart() override {
        // The Start line goes in before FinishStep, since finishing can journal more lines and
        // start other steps before this call returns.
        GuideJournal().push_back("Start " + m_Name);
        if (m_Now) FinishStep();
    }
    // The flag is true when the step's triggers stopped being ready, and false both on completion
    // and on FinishAll.
    void OnFinish(bool forceClean) override {
        GuideJournal().push_back("Finish " + m_Name + (forceClean ? " true" : " false"));
    }
    static void Complete(const std::string& name) {
        // FinishStep can lead to new commands for the next guide, which adds to s_Live, so the
        // loop walks a copy. The IsRunning test passes over commands that were made but not
        // started.
        std::vector<TestCommand*> live = s_Live;
        for (TestCommand* command : live)
            if (command->m_Name == name && command->IsRunning()) command->FinishStep();
    }

private:
    std::string m_Name;
    bool m_Now = false;
};

// A runtime parameter that journals what it was given.
class TestParam : public VadevFramework::IRuntimeParam {
public:
    static constexpr const char* kTypeName = "TestParam";
    void SetParam(const Engine::ObjectArray& param) override {
        GuideJournal().push_back("Param " + GuideParamText(param));
    }
};

struct GuideRow {
    GuideRow(int rowId, std::string rowTrigger, std::string common = "", int requireGuide = 0, std::string jump = "")
        : id(rowId),
          trigger(std::move(rowTrigger)),
          commonParam(std::move(common)),
          requireGuideId(requireGuide),
          jumpTrigger(std::move(jump)) {}
    int id;
    std::string trigger;
    std::string commonParam;
    // Id of the guide that must finish before this one is tracked; 0 means none.
    int requireGuideId;
    // When all of these triggers are ready, the guide counts as finished without running a step.
    // An empty text skips nothing.
    std::string jumpTrigger;
};

struct StepRow {
    StepRow(int rowId, int guide, std::string rowTrigger, std::string rowCommand, std::string common = "",
            int requireStep = 0, bool key = false)
        : id(rowId),
          guideID(guide),
          trigger(std::move(rowTrigger)),
          command(std::move(rowCommand)),
          commonParam(std::move(common)),
          requireStepId(requireStep),
          keyFrame(key) {}
    int id;
    int guideID;
    std::string trigger;
    std::string command;
    // Elements that #0, #1 and so on in the command cell refer to. An empty cell counts as no
    // common text, so #0 then stays as written.
    std::string commonParam;
    // Id of the step that must finish before this one may start, even with its triggers ready; 0
    // leaves the step free.
    int requireStepId;
    // Marks a step whose finish is saved as progress, so that a restart resumes behind it.
    bool keyFrame;
};

// A fresh engine, empty guide progress, the test doubles and the tour's
// triggers and commands registered, and the guide tables the test writes; the manager's lists are emptied after.
class GuideFixture : public PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        std::filesystem::create_directories(m_Scratch.path() / "data");
        // The initialiser of a local static runs once per process, so the types are registered
        // with the singletons once, however many tests run.
        static const bool s_Registered = [] {
            VadevFramework::GuideManager& guides = VadevFramework::GuideManager::Instance();
            guides.RegisterGuideTrigger<TestTrigger>();
            guides.RegisterGuideCommand<TestCommand>();
            guides.RegisterRuntimeParam<TestParam>();
            Nimbo::GuideModule::Instance().Initialized();
            return true;
        }();
        (void)s_Registered;
        // The tour tracks its guides once start-up has read the tables; the
        // tests then lay their own tables over the shipped ones.
        if (!VadevFramework::TableModule::ReadFinished()) {
            // Reading completes while frames run, so they are pumped here; a test that finds the
            // tables already read skips the wait.
            VadevFramework::TableModule::Initialized();
            RunFramesUntil([] { return VadevFramework::TableModule::ReadFinished(); });
        }
        // The home key leaves the tour through command 3.
        VadevFramework::Container::Regist<Nimbo::ICommand, Nimbo::RestartGuideCommand>(
            static_cast<int>(Nimbo::CommandID::RestartGuide));
        // FinishAll in the previous TearDown can journal Finish lines, so the journal is emptied
        // here.
        GuideJournal().clear();
        TestTrigger::s_Ready.clear();
        VadevFramework::IDataRecord& record = VadevFramework::DataRecord::Instance();
        // Save follows Reset so that the stored copy loses its progress too; a test that reads the
        // record back would otherwise find keys from an earlier test.
        record.Reset();
        record.Save();
        Platform::SaveSystem::Instance().DeleteKey("FIRST_START");
        Platform::SaveSystem::Instance().DeleteKey("FinishGuide");
    }
    // The manager is a singleton and outlives the test, so its guides are ended first, before the
    // base class tears down. Header-only tables then replace the test's rows.
    void TearDown() override {
        VadevFramework::GuideManager::Instance().FinishAll();
        Tables({}, {});
        PackageFixture::TearDown();
    }

    static void Tables(const std::vector<GuideRow>& guides, const std::vector<StepRow>& steps) {
        // Three header lines come first: a line of x marks, the column types and the column names.
        // The values below must follow the same column order. Cells are joined with tabs and not
        // escaped, so row texts must hold no tab or line break.
        std::string guide =
            "x\tx\tx\tx\tx\nint\tstring\tstring\tint\tstring\nId\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n";
        for (const GuideRow& row : guides)
            guide += std::to_string(row.id) + "\t" + row.trigger + "\t" + row.commonParam + "\t" +
                     std::to_string(row.requireGuideId) + "\t" + row.jumpTrigger + "\n";
        std::string step = "x\tx\tx\tx\tx\tx\tx\nint\tint\tstring\tstring\tstring\tint\tbool\n"
                           "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";
        for (const StepRow& row : steps)
            step += std::to_string(row.id) + "\t" + std::to_string(row.guideID) + "\t" + row.trigger + "\t" +
                    row.command + "\t" + row.commonParam + "\t" + std::to_string(row.requireStepId) + "\t" +
                    (row.keyFrame ? "true" : "false") + "\n";
        VadevFramework::TDGuideTable::Parse(guide);
        VadevFramework::TDGuideStepTable::Parse(step);
    }
    static VadevFramework::GuideManager& Manager() { return VadevFramework::GuideManager::Instance(); }
    // Empties the journal as it returns it, so the next call gives only what happened since.
    // Calling it without using the result drops lines a test does not care about.
    static std::vector<std::string> TakeJournal() { return std::exchange(GuideJournal(), {}); }
    static bool Finished(int guideID) { return Manager().IsGuideFinish(guideID); }
    // The engine's "#Guide…" lines, in order.
    static std::vector<std::string> EngineLines(const LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& text : log.Texts(Engine::LogType::Log))
            if (text.starts_with("#Guide")) lines.push_back(text);
        return lines;
    }
};

}  // namespace NimboTest
