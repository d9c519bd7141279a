/*
 * Runs the guide manager on small tables and checks which guides and steps start, finish, wait or
 * are released. A test writes its tables, starts tracking, drives events where needed with
 * TestCommand::Complete or TestTrigger::Set, and compares the journal or the engine's log lines.
 * Much happens inside one call: a completing command ends its step, which can start the next step
 * or finish the guide, which can release a waiting guide. The expected lists therefore fix the
 * nesting order of these effects. Guides that wait for another stand in UnTrackGuides, the others
 * in TrackingGuides until they finish.
 */
#include "settings/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/files/DataRecord.h"
#include "settings/guide/Guide.h"
#include "settings/guide/GuideFixture.h"
#include "settings/guide/GuideStep.h"

namespace NimboTest {
namespace {

using Journal = std::vector<std::string>;

class GuideManagerTest : public GuideFixture {};

TEST_F(GuideManagerTest, AGuideSkippedByItsJumpTriggersCountsAsFinishedAndReleasesItsDependants) {
    // EmptyTrigger is ready without any event. Guide 1 has it as its jump trigger, so it is
    // finished before step 11 gets a command, and guide 2, which requires 1, starts within the
    // same call.
    Tables({{1, "EmptyTrigger", "", 0, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}},
           {{11, 1, "EmptyTrigger", "TestCommand:one"}, {21, 2, "EmptyTrigger", "TestCommand:two"}});
    Manager().StartGuideTrack();
    EXPECT_TRUE(Finished(1));
    EXPECT_EQ(TakeJournal(), (Journal{"Set two", "Start two"})) << "no step of the skipped guide ran";
    ASSERT_EQ(Manager().TrackingGuides().size(), 1u);
    EXPECT_EQ(Manager().TrackingGuides()[0]->guideID(), 2);
    EXPECT_TRUE(Manager().UnTrackGuides().empty());
}

TEST_F(GuideManagerTest, JumpTriggersThatAreNotAllReadyLeaveTheGuideToStart) {
    // Set before tracking begins, since a name without an entry counts as ready. One unready jump
    // trigger out of two is enough to keep the guide.
    TestTrigger::s_Ready["no"] = false;
    Tables({{1, "EmptyTrigger", "", 0, "EmptyTrigger;TestTrigger:no"}}, {{11, 1, "EmptyTrigger", "TestCommand:one"}});
    Manager().StartGuideTrack();
    EXPECT_FALSE(Finished(1));
    EXPECT_EQ(TakeJournal(), (Journal{"Set one", "Start one"}));
}

TEST_F(GuideManagerTest, AGuideWaitsForItsRequiredGuideAndAGuideWithoutTriggersIsSkipped) {
    // Guide 3 is finished at once, while guide 2 requires 1 and is the single entry in
    // UnTrackGuides.
    Tables({{1, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}, {3, "", "", 0}},
           {{11, 1, "EmptyTrigger", "TestCommand:one"}, {21, 2, "EmptyTrigger", "TestCommand:two"}});
    Manager().StartGuideTrack();
    EXPECT_TRUE(Finished(3)) << "no trigger text";
    EXPECT_EQ(TakeJournal(), (Journal{"Set one", "Start one"}));
    ASSERT_EQ(Manager().UnTrackGuides().size(), 1u);
    // Step 11 is the only step of guide 1, so this completion finishes the step and the guide and
    // starts guide 2 before it returns.
    TestCommand::Complete("one");
    EXPECT_TRUE(Finished(1));
    EXPECT_EQ(TakeJournal(), (Journal{"Finish one false", "Set two", "Start two"}));
}

TEST_F(GuideManagerTest, AStepWaitsForItsRequiredStepAlthoughItsTriggersAreReady) {
    // Steps 11 and 12 are free and run side by side; 13 names 12, and only the finish of that id
    // opens it.
    Tables({{1, "EmptyTrigger"}}, {{11, 1, "EmptyTrigger", "TestCommand:a"},
                                   {12, 1, "EmptyTrigger", "TestCommand:b"},
                                   {13, 1, "EmptyTrigger", "TestCommand:c", "", 12}});
    Manager().StartGuideTrack();
    EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a", "Set b", "Start b"})) << "every free step starts";
    TestCommand::Complete("a");
    EXPECT_EQ(TakeJournal(), Journal{"Finish a false"}) << "11 is not 12: 13 waits";
    TestCommand::Complete("b");
    EXPECT_EQ(TakeJournal(), (Journal{"Finish b false", "Set c", "Start c"}));
}

TEST_F(GuideManagerTest, AChainOfStepsGoesOnInOneCallAndItsLastStepFinishesTheGuide) {
    LogCapture log;
    // Steps 2 and 3 each require the one before, so the first two completions each start one step,
    // and the third, with no step left, finishes the guide.
    Tables({{1, "EmptyTrigger"}}, {{1, 1, "EmptyTrigger", "TestCommand:a"},
                                   {2, 1, "EmptyTrigger", "TestCommand:b", "", 1},
                                   {3, 1, "EmptyTrigger", "TestCommand:c", "", 2}});
    Manager().StartGuideTrack();
    TestCommand::Complete("a");
    EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a", "Finish a false", "Set b", "Start b"}));
    TestCommand::Complete("b");
    EXPECT_FALSE(Finished(1));
    TestCommand::Complete("c");
    EXPECT_TRUE(Finished(1));
    // A finished guide is kept in the record under "guide_" and its id.
    EXPECT_TRUE(VadevFramework::DataRecord::Instance().GetBool("guide_1", false));
    EXPECT_TRUE(Manager().TrackingGuides().empty());
    EXPECT_EQ(EngineLines(log),
              (Journal{"#Guide Start:1", "#GuideStep Start:1", "#GuideStep Finish:1", "#GuideStep Start:2",
                       "#GuideStep Finish:2", "#GuideStep Start:3", "#GuideStep Finish:3", "#Guide Finish:1"}));
}

TEST_F(GuideManagerTest, KeyStepProgressIsSavedAndARestartResumesAfterTheLastKeyStep) {
    // Steps 2 and 4 are key steps. The record holds the id of the last finished key step under
    // "guidekey_" and the guide's id, which falls behind the last finished step while plain steps
    // follow.
    const std::vector<StepRow> steps = {
        {1, 1, "EmptyTrigger", "TestCommand:s1"},        {2, 1, "EmptyTrigger", "TestCommand:s2", "", 1, true},
        {3, 1, "EmptyTrigger", "TestCommand:s3", "", 2}, {4, 1, "EmptyTrigger", "TestCommand:s4", "", 3, true},
        {5, 1, "EmptyTrigger", "TestCommand:s5", "", 4},
    };
    Tables({{1, "EmptyTrigger"}}, steps);
    VadevFramework::IDataRecord& record = VadevFramework::DataRecord::Instance();
    Manager().StartGuideTrack();
    TestCommand::Complete("s1");
    EXPECT_EQ(record.GetInt("guidekey_1", 0), 0) << "no key step reached";
    TestCommand::Complete("s2");
    EXPECT_EQ(record.GetInt("guidekey_1", 0), 2);
    TestCommand::Complete("s3");
    EXPECT_EQ(record.GetInt("guidekey_1", 0), 2) << "step 3 is no key step; 2 is the last one reached";
    // A new process: the record read back from disk, the lists built again.
    Manager().FinishAll();
    // The test has not called Save itself, so finding the 2 again after this shows that finishing
    // a key step also stores it on disk.
    record.Init();
    // Drops the Finish line of s4, which was running when FinishAll ended it.
    TakeJournal();
    LogCapture log;
    Manager().ReStartGuideTrack();
    ASSERT_EQ(Manager().TrackingGuides().size(), 1u);
    std::vector<int> built;
    for (const auto& step : Manager().TrackingGuides()[0]->Steps()) built.push_back(step->stepID());
    // With 2 saved, steps 1 and 2 are not built. Step 3 had finished but is no key step, so it
    // runs again, and its required step 2 counts as done although it is not in the list.
    EXPECT_EQ(built, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(TakeJournal(), (Journal{"Set s3", "Start s3"}));
    TestCommand::Complete("s3");
    TestCommand::Complete("s4");
    EXPECT_EQ(record.GetInt("guidekey_1", 0), 4);
}

TEST_F(GuideManagerTest, RowParametersReachTheCommandAsTheGrammarSays) {
    struct Case {
        std::string command;
        std::string common;
        Journal journal;
        bool warned;
    };
    // Common text K has one element, so "x,#1" passes x and a null, warns, and the step still
    // starts. An unknown command is left out without stopping the others in its cell.
    const Case cases[] = {
        {"TestCommand:#0", "", {"Set #0", "Start #0"}, false},  // no common text: "#0" itself
        {"TestCommand:x,#1", "K", {"Set x,<null>", "Start x"}, true},
        {"TestCommand:#0", "K", {"Set K", "Start K"}, false},
        {"TestCommand", "K", {"Start "}, false},           // no parameter part: no SetParam
        {"TestCommand:", "K", {"Set ", "Start "}, false},  // an empty part: an empty array
        {"Nope:1;TestCommand:b", "", {"Set b", "Start b"}, false},
    };
    for (const Case& c : cases) {
        Tables({{1, "EmptyTrigger"}}, {{11, 1, "EmptyTrigger", c.command, c.common}});
        LogCapture log;
        Manager().ReStartGuideTrack();
        EXPECT_EQ(TakeJournal(), c.journal) << c.command;
        EXPECT_EQ(log.Contains("Invalid Param For Process:x,#1"), c.warned) << c.command;
        // Guide 1 is still running here, so it is dropped before the next case reuses its id. The
        // Finish line this journals is then thrown away.
        Manager().FinishAll();
        TakeJournal();
    }
}

TEST_F(GuideManagerTest, AStepWhoseCommandsCannotBeMadeNeverStarts) {
    // Three ways to end up with no command: an unknown name, an empty cell, and a SetParam that
    // throws. The exception does not leave ReStartGuideTrack, and the guide starts although its
    // step cannot.
    for (std::string command : {"Nope", "", "TestCommand:throw"}) {
        Tables({{1, "EmptyTrigger"}}, {{11, 1, "EmptyTrigger", command}});
        LogCapture log;
        Manager().ReStartGuideTrack();
        EXPECT_EQ(EngineLines(log), Journal{"#Guide Start:1"}) << command;
        if (command == "Nope") {
            EXPECT_TRUE(log.Contains("Create Command Failed:Nope"));
        }
        if (command.ends_with("throw")) {
            EXPECT_TRUE(log.Contains("refused its parameters"));
        }
        Manager().FinishAll();
    }
}

TEST_F(GuideManagerTest, AStepWithoutTriggerTextNeverStarts) {
    LogCapture log;
    // An empty trigger cell has different effects at the two levels: a guide without triggers is
    // finished at once, but a step without them stays unstarted and its guide does not finish.
    Tables({{1, "EmptyTrigger"}}, {{11, 1, "", "TestCommand:a"}});
    Manager().StartGuideTrack();
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(EngineLines(log), Journal{"#Guide Start:1"});
}

TEST_F(GuideManagerTest, TwoFreeGuidesStartLastRowFirst) {
    LogCapture log;
    // Both guides are free. The one in the last row starts first, and it starts its step before
    // the other guide starts, which gives 2, 21, 1, 11.
    Tables({{1, "EmptyTrigger"}, {2, "EmptyTrigger"}},
           {{11, 1, "EmptyTrigger", "TestCommand:one"}, {21, 2, "EmptyTrigger", "TestCommand:two"}});
    Manager().StartGuideTrack();
    EXPECT_EQ(EngineLines(log),
              (Journal{"#Guide Start:2", "#GuideStep Start:21", "#Guide Start:1", "#GuideStep Start:11"}));
}

TEST_F(GuideManagerTest, ACommandCompletingInsideItsStartEndsTheStepAndTheLaterCommandsStillStart) {
    // Both commands get their parameters before either starts, so "Set b" precedes "Start a". One
    // completing command is enough to end the step, and b, not yet started at that moment, gets no
    // Finish line.
    Tables({{1, "EmptyTrigger"}}, {{11, 1, "EmptyTrigger", "TestCommand:a,now;TestCommand:b"},
                                   {12, 1, "EmptyTrigger", "TestCommand:c", "", 11}});
    Manager().StartGuideTrack();
    EXPECT_EQ(TakeJournal(),
              (Journal{"Set a,now", "Set b", "Start a", "Finish a false", "Set c", "Start c", "Start b"}))
        << "step 12 starts inside a's start; b is started after it";
}

TEST_F(GuideManagerTest, GuidesEndingInsideTheirOwnTrackingReleaseTheirDependantsSoundly) {
    // Guide 2 starts before guide 1 and completes inside its own start, which releases 3; that one
    // does the same and releases 4. All this happens within StartGuideTrack, and guide 1 must
    // still be tracked at the end, which leaves 1 and 4.
    Tables({{1, "EmptyTrigger"}, {2, "EmptyTrigger"}, {3, "EmptyTrigger", "", 2}, {4, "EmptyTrigger", "", 3}},
           {{11, 1, "EmptyTrigger", "TestCommand:one"},
            {21, 2, "EmptyTrigger", "TestCommand:two,now"},
            {31, 3, "EmptyTrigger", "TestCommand:three,now"},
            {41, 4, "EmptyTrigger", "TestCommand:four"}});
    Manager().StartGuideTrack();
    EXPECT_TRUE(Finished(2));
    EXPECT_TRUE(Finished(3));
    EXPECT_FALSE(Finished(1));
    std::vector<int> tracked;
    for (const auto& guide : Manager().TrackingGuides()) tracked.push_back(guide->guideID());
    EXPECT_EQ(tracked, (std::vector<int>{1, 4}));
    EXPECT_TRUE(Manager().UnTrackGuides().empty());
}

TEST_F(GuideManagerTest, AStepWhoseTriggersStopBeingReadyStopsItsCommandsAndRestartsTheSameOnes) {
    // Trigger t has no entry, so it is ready and the step starts at once. Losing readiness ends
    // the command with the force flag true but does not complete the step, so the step can start
    // again when t returns.
    Tables({{1, "EmptyTrigger"}}, {{11, 1, "TestTrigger:t", "TestCommand:a"}});
    Manager().StartGuideTrack();
    TestTrigger::Set("t", false);
    TestTrigger::Set("t", true);
    EXPECT_EQ(TakeJournal(), (Journal{"Set a", "Start a", "Finish a true", "Start a"}))
        << "one command object, parameterised once";
}

TEST_F(GuideManagerTest, AGuideWithoutStepRowsSaysSoOnceAndBlocksItsDependants) {
    LogCapture log;
    // Guide 1 has no row in the step table. Its trigger is ready from the start and then reports
    // three changes, yet the message may appear only once. The guide cannot finish, so guide 2
    // stays in UnTrackGuides.
    Tables({{1, "TestTrigger:t"}, {2, "EmptyTrigger", "", 1}}, {{21, 2, "EmptyTrigger", "TestCommand:two"}});
    Manager().StartGuideTrack();
    TestTrigger::Set("t", true);
    TestTrigger::Set("t", false);
    TestTrigger::Set("t", true);
    EXPECT_EQ(log.Count("m_GuideStep==null"), 1u);
    EXPECT_FALSE(Finished(1));
    EXPECT_EQ(Manager().UnTrackGuides().size(), 1u);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(GuideManagerTest, FinishAllForceFinishesEveryStepAndSavesNothing) {
    // Step 12 waits for 11 and guide 2 waits for 1, so only command a is running when FinishAll is
    // called. Ending it must neither start b nor mark guide 1 as finished.
    Tables({{1, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}},
           {{11, 1, "EmptyTrigger", "TestCommand:a"}, {12, 1, "EmptyTrigger", "TestCommand:b", "", 11}});
    Manager().StartGuideTrack();
    TakeJournal();
    Manager().FinishAll();
    EXPECT_EQ(TakeJournal(), Journal{"Finish a false"});
    EXPECT_TRUE(Manager().TrackingGuides().empty());
    EXPECT_TRUE(Manager().UnTrackGuides().empty());
    EXPECT_FALSE(Finished(1));
    TestCommand::Complete("a");
    EXPECT_TRUE(TakeJournal().empty()) << "the dropped guide answers nothing";
}

TEST_F(GuideManagerTest, AGuideEndingInsideACommandsStartStillStartsTheLaterCommandsAndThenLetsThemGo) {
    // Step 11 is the whole of guide 1, so when a completes inside its start, the guide finishes
    // and guide 2 starts before that call returns. Only then does "late" start, and it gets no
    // Finish line.
    Tables({{1, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}},
           {{11, 1, "EmptyTrigger", "TestCommand:a,now;TestCommand:late"}, {21, 2, "EmptyTrigger", "TestCommand:two"}});
    LogCapture log;
    Manager().StartGuideTrack();
    EXPECT_EQ(TakeJournal(),
              (Journal{"Set a,now", "Set late", "Start a", "Finish a false", "Set two", "Start two", "Start late"}));
    EXPECT_EQ(log.Count("#GuideStep Start:11"), 1u) << "the ended step does not start again";
    EXPECT_EQ(log.Count("#Guide Start:1"), 1u);
    // Three commands were made. Commands leave s_Live in their destructor, so a size of 1 shows
    // that a and late have been destroyed.
    EXPECT_TRUE(TestCommand::s_Live.size() == 1u) << "the ended guide's commands went with it; two is left";
    // No command named late exists any more, so this finds nothing to finish, and guide 2 must not
    // be started a second time.
    TestCommand::Complete("late");
    EXPECT_EQ(log.Count("#Guide Start:2"), 1u);
}

}  // namespace
}  // namespace NimboTest
