/*
 * Exercises a pool of plain heap objects, with one limit on the elements cached and another on
 * those constructed. Ownership moves with the calls: a cached element belongs to the pool,
 * Allocate passes it to the caller, and Recycle takes it back only when it returns true. The tests
 * therefore hold an element that may be refused in a unique_ptr and give the others back. Each
 * test starts from FreshPool, since the pool outlives the test.
 */
#include "framework/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace VadevFramework {
namespace {

// Pools are process-wide per type, so every test uses an element type of its own.
template <int Tag>
class Item : public ICacheAble {
public:
    // Each Tag has a counter of its own, so one test's elements never show in another's count.
    static inline int alive = 0;
    Item() { ++alive; }
    ~Item() override { --alive; }
    void OnCacheReset() override {
        // Not cleared by the reset itself, so it tells how often the pool has reset this element.
        ++resets;
        state = 0;
    }
    bool CacheFlag() const override { return m_Flag; }
    void SetCacheFlag(bool value) override { m_Flag = value; }

    int resets = 0;
    int state = 0;

private:
    // Written by the pool: true while the element is cached, false once it is handed out. It is
    // how a second return is noticed.
    bool m_Flag = false;
};

// The pool of T as a fresh process has it: no cached elements, no limits.
template <class T>
ObjectPool<T>& FreshPool() {
    auto& pool = ObjectPool<T>::Instance();
    // A limit of 0 means none. The loop then empties the cache: while the count is above 0,
    // Allocate hands out a cached element, so the count falls with each pass and the loop ends.
    pool.SetMaxCacheCount(0);
    pool.SetMaxCreateCount(0);
    while (pool.CurrentCount() > 0) delete pool.Allocate();
    return pool;
}

TEST(ObjectPool, InitFillsTheCacheUpToTheLimit) {
    auto& limited = FreshPool<Item<1>>();
    limited.Init(3, 5);
    EXPECT_EQ(limited.CurrentCount(), 3);
    EXPECT_EQ(limited.MaxCacheCount(), 3);

    auto& unlimited = FreshPool<Item<2>>();
    EXPECT_EQ(unlimited.CurrentCount(), 0);
    unlimited.Init(0, 2);
    EXPECT_EQ(unlimited.CurrentCount(), 2);
    // The pool also accepts an element it did not construct; release passes the ownership on.
    std::unique_ptr<Item<2>> extra(new Item<2>());
    EXPECT_TRUE(unlimited.Recycle(extra.release()));
    EXPECT_EQ(unlimited.CurrentCount(), 3);
}

TEST(ObjectPool, RecycleResetsFlagsAndRefusesTwice) {
    auto& pool = FreshPool<Item<3>>();
    Item<3>* item = pool.Allocate();
    ASSERT_NE(item, nullptr);
    item->state = 9;
    EXPECT_TRUE(pool.Recycle(item));
    EXPECT_TRUE(item->CacheFlag());
    EXPECT_EQ(item->state, 0);
    EXPECT_FALSE(pool.Recycle(item));
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.CurrentCount(), 1);
    // One reset for three Recycle calls: the refused ones leave the element as it was.
    EXPECT_EQ(item->resets, 1);

    EXPECT_EQ(pool.Allocate(), item) << "the cached element comes back";
    EXPECT_FALSE(item->CacheFlag());
    EXPECT_EQ(pool.CurrentCount(), 0);
    EXPECT_TRUE(pool.Recycle(item));
}

TEST(ObjectPool, FullCacheResetsButLeavesTheElementToTheCaller) {
    auto& pool = FreshPool<Item<4>>();
    pool.Init(2, 2);
    std::unique_ptr<Item<4>> third(new Item<4>());
    third->state = 5;
    // get, not release: a full pool resets the element and returns false, and the unique_ptr still
    // has to delete it.
    EXPECT_FALSE(pool.Recycle(third.get()));
    EXPECT_EQ(third->state, 0);
    EXPECT_EQ(third->resets, 1);
    EXPECT_FALSE(third->CacheFlag());
    EXPECT_EQ(pool.CurrentCount(), 2);
}

TEST(ObjectPool, ConstructionLimit) {
    auto& pool = FreshPool<Item<5>>();
    pool.SetMaxCreateCount(1);
    Item<5>* first = pool.Allocate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.Allocate(), nullptr);
    ASSERT_TRUE(pool.Recycle(first));
    // Handing out a cached element constructs nothing, so the limit of 1 does not stop it.
    EXPECT_EQ(pool.Allocate(), first);
    EXPECT_EQ(pool.Allocate(), nullptr);

    // A negative limit forbids constructing. The cache must be empty here, as it is while first is
    // out, or Allocate would return the cached element.
    pool.SetMaxCreateCount(-1);
    EXPECT_EQ(pool.Allocate(), nullptr);
    pool.SetMaxCreateCount(0);
    std::unique_ptr<Item<5>> unlimited(pool.Allocate());
    EXPECT_NE(unlimited, nullptr);
    EXPECT_TRUE(pool.Recycle(first));
}

TEST(ObjectPool, LoweringTheLimitDeletesTheLatestCached) {
    auto& pool = FreshPool<Item<6>>();
    std::vector<Item<6>*> items;
    for (int i = 0; i < 5; ++i) items.push_back(new Item<6>());
    for (Item<6>* item : items) ASSERT_TRUE(pool.Recycle(item));
    EXPECT_EQ(Item<6>::alive, 5);

    // The last three cached, items[4] to items[2], are deleted, which takes alive from 5 to 2.
    pool.SetMaxCacheCount(2);
    EXPECT_EQ(pool.CurrentCount(), 2);
    EXPECT_EQ(Item<6>::alive, 2) << "the surplus is deleted by the pool";
    Item<6>* a = pool.Allocate();
    Item<6>* b = pool.Allocate();
    EXPECT_EQ(a, items[1]);
    EXPECT_EQ(b, items[0]);
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_TRUE(pool.Recycle(b));
}

}  // namespace
}  // namespace VadevFramework
