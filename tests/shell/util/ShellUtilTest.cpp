#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "framework/core/Container.h"
#include "shell/registry/RegistryTable.h"
#include "shell/registry/ShellClasses.h"
#include "shell/util/RefreshModel.h"
#include "shell/util/ReplaceMatching.h"
#include "shell/util/RoutineRunner.h"
#include "shell/util/ShowFps.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using namespace Engine;

class ShellUtilTest : public NimboTest::EngineTest {};

TEST(ReplaceMatching, ReplacesTheMatchedTextsEverywhere) {
    struct Case {
        const char* target;
        const char* pattern;
        const char* replace;
        bool recursive;
        const char* expected;
    };
    const Case cases[] = {
        {"a1 b2 a1 c3", "[0-9]", "#", false, "a# b2 a# c3"},
        {"a1 b2 a1 c3", "[0-9]", "#", true, "a# b# a# c#"},
        {"hello", "x+", "#", true, "hello"},
        {"abc", "z*", "#", true, "abc"},
        {"x.y", "\\.", "$1", false, "x$1y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceMatching::ReplaceMatchingStr(c.target, c.pattern, c.replace, c.recursive), c.expected)
            << c.target << " / " << c.pattern;
}

TEST(ReplaceMatching, AnInvalidPatternIsLoggedAndChangesNothing) {
    NimboTest::LogCapture log;
    EXPECT_EQ(ReplaceMatching::ReplaceMatchingStr("keep", "(", "#", true), "keep");
    EXPECT_TRUE(log.Contains("ReplaceMatching: invalid pattern \"(\""));
}

TEST_F(ShellUtilTest, ShowFpsShowsZeroUntilTheFirstWindowThenTheRate) {
    GameObject* object = GameObject::Create("Fps");
    auto* text = object->AddComponent<Text>();
    auto* fps = object->AddComponent<ShowFps>();
    RunFrames(1, 0.25f);
    EXPECT_EQ(text->text(), "FPS:0");
    RunFrames(7, 0.25f);
    EXPECT_EQ(text->text(), "FPS:0") << "2 s have not been exceeded yet";
    RunFrames(1, 0.25f);
    EXPECT_EQ(text->text(), "FPS:4");
    EXPECT_EQ(fps->FPS(), 4);
}

TEST_F(ShellUtilTest, TheStartUpRegistersOneRefreshModelPerScreenKey) {
    ShellClasses::Provide();
    RegistryTable::RegistSection(RegistrySection::Model);
    auto zero = VadevFramework::Container::Resolve<IRefreshModel>(0);
    auto seventeen = VadevFramework::Container::Resolve<IRefreshModel>(17);
    ASSERT_TRUE(zero && seventeen);
    EXPECT_NE(zero.get(), seventeen.get());
    EXPECT_EQ(zero.get(), VadevFramework::Container::Resolve<IRefreshModel>(0).get());
    EXPECT_TRUE(zero->RefreshFlag());
    EXPECT_FALSE(zero->KeepLoadFlag());
}

Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_yield nullptr;
    }
}

TEST_F(ShellUtilTest, ARoutineRunsOnItsOwnHostWhichGoesWhenItEnds) {
    int counter = 0;
    RoutineRunner::StartRoutine(CountFrames(&counter, 3), false);
    EXPECT_NE(GameObject::Find(RoutineRunner::kHostName), nullptr);
    RunFrames(5);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(GameObject::Find(RoutineRunner::kHostName), nullptr);
    RoutineRunner::StartRoutine(CountFrames(&counter, 100), true);
    EXPECT_TRUE(GameObject::Find(RoutineRunner::kHostName)->survivesSceneLoad());
}

}  // namespace
}  // namespace Nimbo
