/*
 * Checks brightness, volume, battery, clock and device model as the shell's widgets see them, with
 * the Android back-ends talking to a simulated phone. A test changes the phone through m_Side,
 * calls a service, then looks at the slider, text or image, at the phone's new state, or at the
 * recorded Java calls. The services are static and keep values and timers between calls, so the
 * fixture resets them before and after a test. Timed behaviour is driven by running frames of 0.1
 * s. The mock volume and the date functions are tested without the phone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/tasks/Timer.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/device/AndroidMobVolumeInfo.h"
#include "shell/device/AndroidPowerInfo.h"
#include "shell/device/BrightnessSetting.h"
#include "shell/device/DeviceModelInfo.h"
#include "shell/device/GlassBrightnessInfo.h"
#include "shell/device/MockPowerInfo.h"
#include "shell/device/MockVolumeInfo.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/SystemDeviceModel.h"
#include "shell/device/SystemPower.h"
#include "shell/device/SystemTime.h"
#include "shell/device/SystemVolume.h"
#include "shell/device/TimeLogic.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

using VadevFramework::Container;

// The device services over the Android back-ends and the simulated phone.
class DeviceServicesTest : public NimboTest::AndroidShellTest {
protected:
    // The base fixture comes first, then the back-ends, then the reset, so a test starts with no
    // value kept from the one before.
    void SetUp() override {
        AndroidShellTest::SetUp();
        Container::Regist<IBrightnessInfo, GlassBrightnessInfo>();
        Container::Regist<IVolumeInfo, AndroidMobVolumeInfo>();
        Container::Regist<IPowerInfo, AndroidPowerInfo>();
        Container::Regist<IDeviceModelInfo, DeviceModelInfo>();
        ResetServices();
        VadevFramework::Timer::Instance();
        m_Object = Engine::GameObject::Create("Widgets");
        m_Slider = m_Object->AddComponent<Engine::Slider>();
        m_Text = m_Object->AddComponent<Engine::Text>();
        // Records what the slider announces. An empty list after the value has changed proves that
        // it was set without notifying.
        m_Slider->onValueChanged.AddListener([this](float value) { m_Notified.push_back(value); });
    }
    void TearDown() override {
        ResetServices();
        AndroidShellTest::TearDown();
    }
    static void ResetServices() {
        SystemBrightness::Reset();
        SystemVolume::Reset();
        SystemPower::Reset();
        SystemTime::Reset();
        SystemDeviceModel::Reset();
        Platform::SaveSystem::Instance().DeleteKey(BrightnessSetting::kKey);  // the save file outlives a test
    }
    // Changes the phone behind the service's back. A maximum the service has already kept stays in
    // use until SystemVolume::Reset.
    void Phone(int maxVolume, int volume) {
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) {
            device.maxVolume = maxVolume;
            device.volume = volume;
        });
    }
    // Reads the phone itself, not the service, so it shows what really reached the device.
    int Volume() const { return m_Side.Device().volume; }
    // isCtrl says whether the wearer is moving the slider; SetAudioSliderValue leaves the slider
    // alone when it is false.
    DeviceSlider Slider(bool isCtrl = false) const { return {m_Slider, isCtrl}; }

    Engine::GameObject* m_Object = nullptr;
    Engine::Slider* m_Slider = nullptr;
    Engine::Text* m_Text = nullptr;
    std::vector<float> m_Notified;
};

TEST_F(DeviceServicesTest, BrightnessMapsTheGlassesLevelsToAFraction) {
    struct Read {
        int level;
        float value;
    };
    // Levels 10 to 100 map linearly to 0 to 1, so level 55 gives (55 - 10) / 90 = 0.5.
    for (Read r : {Read{10, 0}, Read{100, 1}, Read{55, 0.5f}}) {
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.brightness = r.level; });
        EXPECT_FLOAT_EQ(SystemBrightness::Value(), r.value) << r.level;
    }
    struct Write {
        float value;
        int level;
    };
    // The way back cuts off the fraction: 0.999 gives 10 + 89.91 = 99.91 and is sent as 99. Values
    // outside 0 to 1 are clamped, and not-a-number is sent as the lowest level.
    const Write writes[] = {{0.5f, 55},
                            {0.999f, 99},
                            {0, 10},
                            {1, 100},
                            {1.5f, 100},
                            {-0.2f, 10},
                            {std::numeric_limits<float>::quiet_NaN(), 10}};
    for (Write w : writes) {
        SystemBrightness::SetValue(w.value);
        // The last recorded call has to be the write, with the level as its single integer
        // argument.
        EXPECT_EQ(m_Side.Calls().back().args, nlohmann::ordered_json::array({w.level})) << w.value;
    }
}

TEST_F(DeviceServicesTest, ABrightnessChangeIsShownAndSaved) {
    // SetUp deleted the saved key, so this is the default of full brightness.
    EXPECT_FLOAT_EQ(BrightnessSetting::Value(), 1) << "nothing saved yet";
    SystemBrightness::OnBrightValChange(0.5f, m_Text);
    EXPECT_EQ(m_Text->text(), "50");
    EXPECT_FLOAT_EQ(BrightnessSetting::Value(), 0.5f);
    // (82 - 10) / 90 = 0.8, which the text shows as 80.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.brightness = 82; });
    SystemBrightness::OnBrightnessChange(Slider(), m_Text);
    EXPECT_EQ(m_Text->text(), "80");
    EXPECT_FLOAT_EQ(m_Slider->value(), 0.8f);
    EXPECT_TRUE(m_Notified.empty()) << "the slider is set without notifying";
}

TEST_F(DeviceServicesTest, TheVolumeMovesInWholeStepsTowardTheSlider) {
    struct Case {
        int max;
        int volume;
        float slider;
        int after;
    };
    // One step is 1 / max. From 3 of 15 to 0.9 the distance is 0.7, or 10.5 steps, of which ten
    // whole ones are taken, giving 13. A distance shorter than a step still moves one step, so a
    // small drag is not lost.
    const Case cases[] = {
        {15, 7, 0.5f, 8},    // less than one step up still goes one step
        {15, 3, 0.9f, 13},   // 0.2 to 0.9: ten steps
        {15, 8, 0.5f, 7},    // less than one step down
        {15, 15, 1.0f, 15},  // at the top, the plus button clamped to 1 changes nothing
        {15, 15, 1.5f, 15},  // beyond the slider's range
        {15, 0, 0.0f, 0},   {8, 8, 0.0f, 0},
    };
    for (const Case& c : cases) {
        // The last case has another maximum, and the service would go on using the 15 it kept.
        SystemVolume::Reset();
        Phone(c.max, c.volume);
        SystemVolume::OnVolumeValChange(c.slider, Slider(), m_Text);
        EXPECT_EQ(Volume(), c.after) << c.volume << " to " << c.slider;
    }
    // The phone stands at 0 of 8 after the last case. No text is passed here, which the call
    // accepts.
    SystemVolume::OnVolumeValChange(std::numeric_limits<float>::quiet_NaN(), Slider(), nullptr);
    EXPECT_EQ(Volume(), 0) << "not a number moves nothing";
}

TEST_F(DeviceServicesTest, TheVolumeTextAndSliderShowTheDeviceVolume) {
    struct Case {
        int max;
        int volume;
        const char* text;
    };
    // Halves round to the even number: 1 of 8 is 12.5 and shows 12, 3 of 8 is 37.5 and shows 38.
    for (Case c : {Case{15, 8, "53"}, Case{8, 1, "12"}, Case{8, 3, "38"}, Case{15, 15, "100"}}) {
        SystemVolume::Reset();
        Phone(c.max, c.volume);
        SystemVolume::SetVolume(Slider(), m_Text);
        EXPECT_EQ(m_Text->text(), c.text) << c.volume << "/" << c.max;
        EXPECT_FLOAT_EQ(m_Slider->value(), static_cast<float>(c.volume) / c.max);
    }
    EXPECT_TRUE(m_Notified.empty());
    // The phone is already at 15 of 15 from the last case, so one more step has nowhere to go.
    SystemVolume::AddVolume(Slider(), m_Text);
    EXPECT_EQ(Volume(), 15) << "the phone keeps the volume within its range";

    // Moved between the reads: only a slider under the wearer's control follows, with notification.
    Phone(15, 3);
    SystemVolume::SetAudioSliderValue(0.9f, Slider(false));
    EXPECT_FLOAT_EQ(m_Slider->value(), 1.0f);
    // Under control the slider takes the passed 0.9, not the phone's 3 of 15, and this is the one
    // notification of the whole test.
    SystemVolume::SetAudioSliderValue(0.9f, Slider(true));
    EXPECT_EQ(m_Notified, std::vector<float>{0.9f});

    // A screen hands over its touch slider; one the wearer is not dragging is set without notifying.
    auto* touch =
        Engine::GameObject::Create<Engine::RectTransform>("Touch")->AddComponent<VadevFramework::TouchSlider>();
    // The touch slider wraps the same slider as before, so m_Slider and m_Notified still show the
    // effect.
    touch->m_Slider = Engine::Ref<Engine::Slider>(m_Slider);
    // 6 of 15 gives the 0.4 on the slider and the 40 in the text further down.
    Phone(15, 6);
    SystemVolume::SetVolume(touch, nullptr);
    EXPECT_FLOAT_EQ(m_Slider->value(), 0.4f);
    SystemVolume::SetAudioSliderValue(0.9f, touch);
    EXPECT_FLOAT_EQ(m_Slider->value(), 0.4f);
    EXPECT_EQ(m_Notified.size(), 1u);
    // The cast picks the touch slider overload, which a bare nullptr would not name.
    SystemVolume::SetVolume(static_cast<VadevFramework::TouchSlider*>(nullptr), m_Text);
    EXPECT_EQ(m_Text->text(), "40") << "without a slider only the text";
}

TEST_F(DeviceServicesTest, AMaximumOfZeroReadsAsSilenceNotADivisionByZero) {
    // The first of three questions for the maximum; the answer 0 must not be used as a divisor.
    Phone(0, 0);
    EXPECT_EQ(SystemVolume::Value(), 0.0f);
    Phone(1, 1);
    SystemVolume::Reset();
    EXPECT_EQ(SystemVolume::Value(), 1.0f) << "a maximum of 1 is asked again";
    // No Reset in between: a maximum of 1 is not taken as final, so the service asks a third time
    // and now keeps 4.
    Phone(4, 1);
    EXPECT_EQ(SystemVolume::Value(), 0.25f);
    // The volume is still read fresh but divided by the kept 4, so the result is 1 / 4 and not 1 /
    // 8.
    Phone(8, 1);
    EXPECT_EQ(SystemVolume::Value(), 0.25f) << "kept once it is not 1";
    int maxCalls = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& call : m_Side.Calls()) maxCalls += call.member == "getMaxVolume";
    EXPECT_EQ(maxCalls, 3);
    // The step also comes from the kept maximum of 4, although the phone now says 8.
    EXPECT_EQ(SystemVolume::ValueStep(), 0.25f);
}

TEST_F(DeviceServicesTest, TheBatteryBarFollowsTheEngineLevelEveryTenSeconds) {
    auto* image = m_Object->AddComponent<Engine::Image>();
    // Fills the bar at once and starts the repeating timer, so the first value needs no frames.
    SystemPower::UpdatePower(image);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.76f);
    const int first = SystemPower::PowerTimerId();
    SystemPower::UpdatePower(image);
    EXPECT_NE(SystemPower::PowerTimerId(), first) << "one timer: the old one is cancelled";
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.batteryLevel = 0.5f; });
    // Nine seconds, then two more: the new level must be absent before the ten-second tick and
    // present after it. The margin on both sides keeps rounding of the frame times out of the
    // result.
    RunFrames(9 * 10, 0.1f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.76f);
    RunFrames(2 * 10, 0.1f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    SystemPower::CancelPowerTimer();
    // -1 stands for no timer running.
    EXPECT_EQ(SystemPower::PowerTimerId(), -1);
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.batteryLevel = 0.1f; });
    // Twenty seconds would cover two ticks, so the unchanged bar shows that the timer is really
    // gone.
    RunFrames(20 * 10, 0.1f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(MockPowerInfo().Power(), 0.888f);
}

TEST(MockVolumeInfo, CountsTheStepCommandsBetweenNoneAndThirteen) {
    MockVolumeInfo volume;
    // Commands of +1 and -1 move a counter that stays between 0 and 13; Volume returns the counter
    // divided by 13.
    volume.SetVolume(-1);
    EXPECT_FLOAT_EQ(volume.Volume(), 0) << "no step below none";
    volume.SetVolume(1);
    volume.SetVolume(1);
    EXPECT_FLOAT_EQ(volume.Volume(), 2.0f / 13);
    volume.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(volume.Volume(), 2.0f / 13) << "not a step";
    // From 2, twenty more steps would reach 22; the counter stops at 13, which reads as 1.
    for (int i = 0; i < 20; ++i) volume.SetVolume(1);
    EXPECT_FLOAT_EQ(volume.Volume(), 1);
}

TEST_F(DeviceServicesTest, TheClockShowsTwelveHourTimeAndRunsOneTimer) {
    struct Case {
        int hour;
        int minute;
        const char* text;
    };
    // Both midnight and noon show as 12, hours after noon lose 12, and hour and minute are padded
    // to two digits.
    for (Case c : {Case{14, 5, "02:05"}, Case{0, 7, "12:07"}, Case{12, 30, "12:30"}, Case{9, 59, "09:59"}}) {
        std::tm local{};
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        EXPECT_EQ(SystemTime::TimeText(local), c.text);
    }
    std::tm now{};
    now.tm_hour = 14;
    now.tm_min = 5;
    int reads = 0;
    // The clock reads now at each call, so changing now moves the time, and reads counts how often
    // a timer asked.
    SystemTime::SetLocalClock([&] {
        ++reads;
        return now;
    });
    // The second call has to replace the first one's timer; otherwise reads would be 2 after the
    // next tick.
    SystemTime::UpdateDockTime(m_Text);
    SystemTime::UpdateDockTime(m_Text);
    EXPECT_EQ(m_Text->text(), "02:05");
    EXPECT_EQ(SystemTime::TimerId1(), -1);
    EXPECT_NE(SystemTime::TimerId2(), -1);
    // The two updates above read the clock themselves, so counting starts afresh for the timer.
    reads = 0;
    now.tm_min = 6;
    RunFrames(11 * 10, 0.1f);
    EXPECT_EQ(m_Text->text(), "02:06");
    EXPECT_EQ(reads, 1) << "one clock timer runs";
    SystemTime::UpdateTime(m_Text);
    EXPECT_EQ(SystemTime::TimerId2(), -1) << "starting a clock stops the other slot";
    SystemTime::CancelTime();
    // The minute moves on, but with both clocks cancelled the text has to keep 02:06.
    now.tm_min = 7;
    RunFrames(11 * 10, 0.1f);
    EXPECT_EQ(m_Text->text(), "02:06");
}

TEST_F(DeviceServicesTest, TheDeviceModelIsAskedUntilKnownAndLogged) {
    NimboTest::LogCapture log;
    // An unanswered question gives an empty text and is not kept, so the next read asks again.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.systemModel = std::nullopt; });
    EXPECT_EQ(SystemDeviceModel::Value(), "");
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.systemModel = "QV-Nimbo"; });
    EXPECT_EQ(SystemDeviceModel::Value(), "QV-Nimbo");
    EXPECT_EQ(SystemDeviceModel::Value(), "QV-Nimbo");
    int asked = 0;
    for (const auto& call : m_Side.Calls()) asked += call.member == "getSystemModel";
    // One question went unanswered and one was answered; the third read used the kept model. The
    // log still has the model twice, once for each read that returned it.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(log.Count("QV-Nimbo"), 2u);
}

TEST(TimeLogic, DatesOfTimestampsInUtc) {
    EXPECT_EQ(TimeLogic::GetDate(0), "1970-01-01");
    EXPECT_EQ(TimeLogic::GetDate(1614902400), "2021-03-05");
    // 1614953045 is 50645 seconds after the midnight used above, that is 14 h, 4 min and 5 s.
    EXPECT_EQ(TimeLogic::GetDate(std::int64_t{1614953045}, "yyyy/MM/dd HH:mm:ss"), "2021/03/05 14:04:05");
    // A single h is the twelve-hour clock without padding, so 14:04 shows as 2:4.
    EXPECT_EQ(TimeLogic::GetDate(std::int64_t{1614953045}, "MMM d, h:m"), "Mar 5, 2:4");
    EXPECT_EQ(TimeLogic::GetDate(-86400), "1969-12-31");
    struct Case {
        const char* in;
        const char* out;
    };
    // Text that is not a real date comes back unchanged: a missing day, 30 February, month 13, a
    // year that is no number, or nothing at all. A fourth part after a valid date is ignored, and
    // the day keeps its leading zero.
    const Case cases[] = {{"2021-03-05", "Mar 05,2021"},
                          {"2021-12-31", "Dec 31,2021"},
                          {"2021-3", "2021-3"},
                          {"2021-02-30", "2021-02-30"},
                          {"2021-13-01", "2021-13-01"},
                          {"x-03-05", "x-03-05"},
                          {"", ""},
                          {"2021-03-05-7", "Mar 05,2021"}};
    for (const Case& c : cases) EXPECT_EQ(TimeLogic::ConversionFormat(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace Nimbo
