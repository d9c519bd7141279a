/*
 * Checks vibration calls by the Java journal and the simulated device's state. The Java controller
 * is created on the first use and then shared by the three kinds of vibration.
 */
#include "shell/android/ShockLogic.h"

#include <gtest/gtest.h>

#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaException.h"
#include "shell/android/AndroidShellFixture.h"

namespace Nimbo {
namespace {

class ShockLogicTest : public NimboTest::AndroidShellTest {};

TEST_F(ShockLogicTest, TheControllerIsMadeOnceWithTheActivityAndVibrates) {
    // Removes the calls of start-up, so that the whole journal can be compared.
    m_Side.ClearJournal();
    ShockLogic::StartOneShock(30, 120);
    ShockLogic::StartShock(200);
    ShockLogic::StartCycleShock({0, 100, 50, 100}, -1);
    std::vector<std::string> lines;
    for (const auto& call : m_Side.Calls()) lines.push_back(call.ToJsonLine());
    const std::string vibrator = "com.quorvel.glass.mobileapp.lib.orrin.VibratorController";
    // Three vibrations follow a single field read and a single construction; a controller made for
    // every call would repeat those two lines.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"java":"field","class":"com.vadev.engine.player.EnginePlayer","field":"currentActivity","result":{"object":"android.app.Activity"}})",
            R"({"java":"new","class":")" + vibrator + R"(","args":[{"object":"android.app.Activity"}]})",
            R"({"java":"call","class":")" + vibrator + R"(","method":"StartOneShock","args":[30,120]})",
            R"({"java":"call","class":")" + vibrator + R"(","method":"StartShock","args":[200]})",
            R"({"java":"call","class":")" + vibrator + R"(","method":"StartCycleShock","args":[[0,100,50,100],-1]})",
        }));
    EXPECT_EQ(m_Side.Device().vibrations, 3);
    // The four steps are the length of the pattern, and -1 is passed through unchanged.
    EXPECT_EQ(m_Side.Device().lastVibration, "StartCycleShock(4 steps, -1)");
}

TEST_F(ShockLogicTest, BridgeFailuresReachTheCaller) {
    // This call gets as far as the vibrator, which rejects the value; the next one fails because
    // the side is stopped.
    EXPECT_THROW(ShockLogic::StartOneShock(30, 0), Platform::JavaException) << "the vibrator refuses amplitude 0";
    m_Side.Stop();
    EXPECT_THROW(ShockLogic::StartShock(10), Platform::JavaException);
}

}  // namespace
}  // namespace Nimbo
