/*
 * Follows phone sensor samples from a simulated Android side through ThreeDofHelper to its
 * subscribers, which run on the sensor's thread. The first test checks the order of the life
 * cycle, the Java calls it causes and the change of sign in the quaternion. The second runs a
 * feeder thread against a reading main thread, to show that SensorAngles hands out whole samples
 * and that removal of a subscriber is final. Samples are accepted only between OnStart and OnStop,
 * and a test waits for the sensor to be idle before it relies on their effects.
 */
#include "ui/threedof/ThreeDofHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/android/AndroidSide.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/java/JavaRuntime.h"
#include "ui/threedof/SensorAngles.h"

namespace VadevFramework {
namespace {

using Platform::AndroidSide;

// What a subscriber of the quaternion notice saw, and on which thread.
struct Seen {
    std::mutex lock;
    std::vector<glm::quat> samples;
    std::vector<std::thread::id> threads;
    void OnData(const glm::quat& q) {
        // Guards both lists, which are filled on the sensor's thread, and keeps each sample at the
        // same index as its thread id.
        std::lock_guard guard(lock);
        samples.push_back(q);
        threads.push_back(std::this_thread::get_id());
    }
};

class ThreeDofHelperTest : public testing::Test {
protected:
    void SetUp() override {
        // The helper's state is static and outlives a test, so it is dropped both before and after
        // each one.
        ThreeDofHelper::Forget();
        side.Start();
    }
    void TearDown() override {
        side.Stop();
        ThreeDofHelper::Forget();
    }
    // Reduces the recorded Java calls to those of the helper's class, in order; a constructor call
    // appears as "new".
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const auto& call : side.Calls())
            if (call.className == ThreeDofHelper::kClassName)
                methods.push_back(call.kind == Platform::JavaCallKind::New ? "new" : call.member);
        return methods;
    }

    AndroidSide side;
};

TEST_F(ThreeDofHelperTest, TheSensorSamplesReachTheNoticeOnTheSensorsThreadWithTheThirdComponentNegated) {
    Seen seen;
    auto callback = QuaternionNotice::Callback::Bind<&Seen::OnData>(&seen);
    ThreeDofHelper::iMUQuatertionDelegate().Add(callback);
    EXPECT_FALSE(side.FeedQuaternion({0, 0, 0.2f, 0.98f}));  // not initialised yet
    ThreeDofHelper::Init();
    ThreeDofHelper::OnStart();
    ASSERT_TRUE(side.FeedQuaternion({0, 0, 0.2f, 0.98f}));
    side.WaitSensorIdle();
    ThreeDofHelper::OnStop();
    EXPECT_FALSE(side.FeedQuaternion({1, 0, 0, 0}));
    ThreeDofHelper::Reset();
    ThreeDofHelper::iMUQuatertionDelegate().Remove(callback);

    ASSERT_EQ(seen.samples.size(), 1u);
    // The feed takes x, y, z, w but glm::quat takes w first: {0, 0, 0.2, 0.98} arrives as w 0.98
    // and z -0.2.
    EXPECT_EQ(seen.samples[0], glm::quat(0.98f, 0, 0, -0.2f));
    EXPECT_NE(seen.threads[0], std::this_thread::get_id());
    EXPECT_EQ(Methods(),
              (std::vector<std::string>{"new", "initSensor", "setCallback", "onResumed", "onPause", "reset"}));
    EXPECT_EQ(side.Sensor().Resets(), 1);
}

// The subscriber writes the two triples of each sample together; the main
// thread reads them while samples keep coming, and removes the subscriber
// in the middle of the stream.
struct Writer {
    SensorAngles angles;
    std::atomic<bool> removed{false};
    std::atomic<int> calls{0};
    std::atomic<int> callsAfterRemoval{0};
    void OnData(const glm::quat& q) {
        // Tested on entry, so a call that begins after Remove has returned and the flag is set is
        // counted.
        if (removed.load()) callsAfterRemoval.fetch_add(1);
        calls.fetch_add(1);
        glm::vec3 e = glm::degrees(glm::eulerAngles(q));
        angles.Write(e);
    }
};

TEST_F(ThreeDofHelperTest, ReadsNeverMixTwoSamplesAndARemovedSubscriberIsNeverCalledAgain) {
    Writer writer;
    auto callback = QuaternionNotice::Callback::Bind<&Writer::OnData>(&writer);
    ThreeDofHelper::iMUQuatertionDelegate().Add(callback);
    ThreeDofHelper::Init();
    ThreeDofHelper::OnStart();

    std::atomic<bool> done{false};
    std::thread feeder([&] {
        for (int i = 0; i < 4000; ++i) {
            // Sine and cosine of one angle give a unit quaternion about x, and the angle changes
            // with each sample so that a mixed read can show.
            float angle = static_cast<float>(i % 360) * 0.01f;
            side.FeedQuaternion({std::sin(angle), 0, 0, std::cos(angle)});
        }
        // Fed samples are handled on another thread, so done is set only after the last of them
        // has been processed.
        side.WaitSensorIdle();
        done.store(true);
    });
    int torn = 0;
    int reads = 0;
    // Waiting for the removal too means that a feeder which finishes early cannot end the loop
    // before the subscriber is taken out.
    while (!done.load() || !writer.removed.load()) {
        ++reads;
        SensorAngles::Sample sample = writer.angles.Read();
        // Both triples come from one sample when x differs by 25 and y and z are equal; a read
        // that mixed two samples would break this.
        bool same = std::abs(sample.localRotation.x - sample.laserRotation.x - 25) < 1e-3f &&
                    sample.localRotation.y == sample.laserRotation.y &&
                    sample.localRotation.z == sample.laserRotation.z;
        // Before the first write the local rotation is still zero, which is not a torn read.
        if (!same && sample.localRotation != glm::vec3(0.0f)) ++torn;
        if (!writer.removed.load() && writer.calls.load() >= 2000) {
            ThreeDofHelper::iMUQuatertionDelegate().Remove(callback);
            // Set after Remove has returned; set earlier, it would count calls that were still
            // allowed.
            writer.removed.store(true);
        }
    }
    // The thread uses locals of this test by reference, so it must end before they go out of
    // scope.
    feeder.join();
    EXPECT_TRUE(writer.removed.load());
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(writer.callsAfterRemoval.load(), 0);
}

}  // namespace
}  // namespace VadevFramework
