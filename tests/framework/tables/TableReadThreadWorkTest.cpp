#include "framework/tables/TableReadThreadWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/LogCapture.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::LogType;

// What the parse routines below were handed, in order (only the worker writes it).
std::vector<std::string> s_Parsed;

void RecordParsed(FileBytes data) { s_Parsed.push_back(data ? *data : "<absent>"); }
void Fail(FileBytes) { throw std::runtime_error("bad cell"); }

class TableReadThreadWorkTest : public NimboTest::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        s_Parsed.clear();
    }
};

TEST_F(TableReadThreadWorkTest, ReadsEveryJobInOrderOnTheWorker) {
    WritePackageFile("/config/a.txt", "A");
    WritePackageFile("/config/b.txt", "B");
    NimboTest::LogCapture log;
    {
        TableReadThreadWork work;
        work.AddJob("b", &RecordParsed);
        work.AddJob("none", &RecordParsed);
        work.AddJob("ignored", nullptr);
        work.AddJob("a", &RecordParsed);
        work.Start();
        EXPECT_EQ(work.ReadMaxCount(), 3);
        while (!work.IsDone()) std::this_thread::yield();
    }
    EXPECT_EQ(s_Parsed, (std::vector<std::string>{"B", "<absent>", "A"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TableReadThreadWorkTest, FailedParseIsLoggedCountedAndTheBatchGoesOn) {
    WritePackageFile("/config/a.txt", "A");
    NimboTest::LogCapture log;
    TableReadThreadWork work;
    work.AddJob("broken", &Fail);
    work.AddJob("a", &RecordParsed);
    work.Start();
    while (!work.IsDone()) std::this_thread::yield();
    EXPECT_EQ(work.FinishedCount(), 2);
    EXPECT_EQ(s_Parsed, std::vector<std::string>{"A"});
    EXPECT_EQ(log.Texts(LogType::Error), (std::vector<std::string>{"Parse table error TDbroken", "bad cell"}));
}

// A parse that runs until the test lets it go, as a slow read would.
std::promise<void> s_Release;
std::atomic<bool> s_SlowEntered{false};
std::atomic<bool> s_SlowLeft{false};
void Slow(FileBytes) {
    s_SlowEntered = true;
    s_Release.get_future().wait();
    s_SlowLeft = true;
}

TEST_F(TableReadThreadWorkTest, OwnerGoingAwayDoesNotWaitForAJobUnderWay) {
    WritePackageFile("/config/slow.txt", "S");
    WritePackageFile("/config/a.txt", "A");
    s_Release = std::promise<void>();
    s_SlowEntered = false;
    s_SlowLeft = false;
    auto work = std::make_unique<TableReadThreadWork>();
    work->AddJob("slow", &Slow);
    work->AddJob("a", &RecordParsed);
    work->Start();
    while (!s_SlowEntered) std::this_thread::yield();
    // Bounded, so that a destructor that waits fails the test instead of hanging it.
    auto destroyed = std::async(std::launch::async, [&work] { work.reset(); });
    const bool returned = destroyed.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    s_Release.set_value();
    destroyed.wait();
    EXPECT_TRUE(returned) << "the owner waited for the slow job";
    while (!s_SlowLeft) std::this_thread::yield();
}

TEST_F(TableReadThreadWorkTest, EmptyBatchIsDoneAtOnce) {
    TableReadThreadWork work;
    work.Start();
    while (!work.IsDone()) std::this_thread::yield();
    EXPECT_EQ(work.FinishedCount(), 0);
    EXPECT_EQ(work.ReadMaxCount(), 0);
}

}  // namespace
}  // namespace VadevFramework
