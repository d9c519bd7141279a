/*
 * Checks that a plain singleton is built once, both when its own init asks for the instance and
 * when several threads ask at the same time. Each test has a type of its own because the instance
 * and the static counter last for the whole process.
 */
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace VadevFramework {
namespace {

class Counted : public Singleton<Counted> {
public:
    static inline int constructed = 0;
    int initCalls = 0;
    Counted* seenInsideInit = nullptr;
    Counted() { ++constructed; }

protected:
    void OnSingletonInit() override {
        ++initCalls;
        // Works only if the instance is already published when init runs; otherwise this call
        // would start a second creation or wait on the first.
        seenInsideInit = &Instance();
    }
};

TEST(Singleton, CreatedOnceAndSeenByItsOwnInit) {
    Counted& first = Counted::Instance();
    EXPECT_EQ(&first, &Counted::Instance());
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(first.initCalls, 1);
    EXPECT_EQ(first.seenInsideInit, &first);
}

class Raced : public Singleton<Raced> {
public:
    static inline std::atomic<int> constructed = 0;
    Raced() { ++constructed; }
};

TEST(Singleton, ManyThreadsGetOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Raced*> seen(8);
    // The vector is sized beforehand and each thread writes only its own slot, with i captured by
    // value, so the writes need no lock.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &Raced::Instance(); });
    for (auto& t : threads) t.join();
    for (auto* instance : seen) EXPECT_EQ(instance, seen[0]);
    EXPECT_EQ(Raced::constructed, 1);
}

}  // namespace
}  // namespace VadevFramework
