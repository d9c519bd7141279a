/*
 * Checks the accounting and eviction of the in-memory texture pool. Each texture is counted at
 * four bytes a pixel against a budget of 10,000,000. When a new texture would overflow it, the
 * pool evicts from the lowest cache level first until at most half the budget is used, and goes
 * further if the newcomer still does not fit. The tests compare cacheSize and the surviving keys
 * with sums worked out by hand.
 */
#include "framework/textures/MemoryTexturePool.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Texture2D;

// Square textures counted in millions of bytes: Tex(1) counts 1,000,000.
std::shared_ptr<Texture2D> Tex(int millions) {
    // 500 x 500 x 4 is 1,000,000 and 1000 x 1000 x 4 is 4,000,000. Other counts become 1000 wide
    // and 250 rows per million: Tex(7) is 1000 x 1750, again times 4.
    const int side = millions == 1 ? 500 : millions == 4 ? 1000 : 0;
    return side ? std::make_shared<Texture2D>(side, side) : std::make_shared<Texture2D>(1000, 250 * millions);
}

class MemoryTexturePoolTest : public NimboTest::EngineTest {
protected:
    // This is a real Get and not a passive look: a hit applies the texture again, and an entry
    // whose texture was destroyed is dropped by it.
    bool Has(const std::string& key) {
        std::shared_ptr<Texture2D> found;
        return m_Pool.Get(key, found);
    }

    MemoryTexturePool m_Pool{10'000'000};
};

TEST_F(MemoryTexturePoolTest, TextureCountsFourBytesAPixelWhateverItsFormat) {
    m_Pool.Cache("a", std::make_shared<Texture2D>(512, 256), CacheLevel::Cache_0);
    m_Pool.Cache("b", std::make_shared<Texture2D>(10, 10, Engine::TextureFormat::RGB24), CacheLevel::Cache_0);
    // 512 x 256 x 4 = 524,288, and 10 x 10 x 4 = 400 even though the RGB24 texture has only 300
    // bytes of pixels.
    EXPECT_EQ(m_Pool.cacheSize(), 524'288 + 400);
}

TEST_F(MemoryTexturePoolTest, HitReturnsTheSameTextureAppliedAgain) {
    auto texture = Tex(1);
    m_Pool.Cache("a", texture, CacheLevel::Cache_0);
    m_Pool.Cache("a", Tex(1), CacheLevel::Cache_0);  // a held key is ignored
    std::shared_ptr<Texture2D> found;
    ASSERT_TRUE(m_Pool.Get("a", found));
    EXPECT_EQ(found, texture);
    // The one apply comes from the Get; caching the texture applies nothing.
    EXPECT_EQ(texture->applyCount(), 1);
    EXPECT_FALSE(m_Pool.Get("b", found));
    EXPECT_EQ(m_Pool.cacheSize(), 1'000'000);
}

TEST_F(MemoryTexturePoolTest, OverflowEvictsLowestLevelOldestFirstDownToHalf) {
    m_Pool.Cache("keep10", Tex(4), CacheLevel::Cache_10);
    m_Pool.Cache("old0", Tex(1), CacheLevel::Cache_0);
    m_Pool.Cache("five", Tex(1), CacheLevel::Cache_5);
    m_Pool.Cache("mid0", Tex(1), CacheLevel::Cache_0);
    m_Pool.Cache("new0", Tex(1), CacheLevel::Cache_0);
    ASSERT_EQ(m_Pool.cacheSize(), 8'000'000);
    // The counter is global and keeps its value between tests, so only its increase can be
    // compared.
    const int releases = Engine::Resources::unloadUnusedAssetsRequests();

    // 8 + 4 = 12 million is over the budget. The three Cache_0 textures go, which leaves 5 million
    // and meets the target, so "five" stays although its level would be next.
    m_Pool.Cache("extra", Tex(4), CacheLevel::Cache_0);

    EXPECT_EQ(m_Pool.cacheSize(), 9'000'000);  // down to 5,000,000, then the new texture
    EXPECT_FALSE(Has("old0"));
    EXPECT_FALSE(Has("mid0"));
    EXPECT_FALSE(Has("new0"));
    EXPECT_TRUE(Has("five"));
    EXPECT_TRUE(Has("keep10"));
    EXPECT_TRUE(Has("extra"));
    // One eviction run asks for unused assets to be released once, not once per texture.
    EXPECT_EQ(Engine::Resources::unloadUnusedAssetsRequests(), releases + 1);
}

TEST_F(MemoryTexturePoolTest, NeverHoldsMoreThanItsBudget) {
    m_Pool.Cache("a", Tex(1), CacheLevel::Cache_0);
    m_Pool.Cache("b", Tex(4), CacheLevel::Cache_0);
    // 11 million can never fit, so it is turned away before anything is evicted: "a" and "b" keep
    // their 5 million.
    m_Pool.Cache("huge", Tex(11), CacheLevel::Cache_0);
    EXPECT_FALSE(Has("huge"));
    EXPECT_EQ(m_Pool.cacheSize(), 5'000'000);

    // Evicting down to half (4,000,000 left after "a") would not leave room for it.
    m_Pool.Cache("seven", Tex(7), CacheLevel::Cache_0);
    EXPECT_TRUE(Has("seven"));
    // With "a" gone, 4 + 7 = 11 million is still over 10, so "b" has to go as well.
    EXPECT_FALSE(Has("a"));
    EXPECT_FALSE(Has("b"));
    EXPECT_EQ(m_Pool.cacheSize(), 7'000'000);
}

TEST_F(MemoryTexturePoolTest, TextureDestroyedElsewhereIsDroppedAndItsBytesGivenBack) {
    auto destroyedOnGet = Tex(1);
    m_Pool.Cache("a", destroyedOnGet, CacheLevel::Cache_0);
    destroyedOnGet->Destroy();
    // The failed lookup is what drops the entry and subtracts its million, so it must come before
    // the size check.
    EXPECT_FALSE(Has("a"));
    EXPECT_EQ(m_Pool.cacheSize(), 0);
    m_Pool.Cache("a", Tex(1), CacheLevel::Cache_0);
    EXPECT_TRUE(Has("a")) << "the key can be cached again";

    auto destroyedBeforeEviction = Tex(4);
    m_Pool.Cache("b", destroyedBeforeEviction, CacheLevel::Cache_0);
    m_Pool.Cache("c", Tex(4), CacheLevel::Cache_5);
    destroyedBeforeEviction->Destroy();
    m_Pool.Cache("d", Tex(4), CacheLevel::Cache_5);  // 13 > 10: "a" and "b" go
    // "a" and "b" give back 1 + 4 million, leaving 4 for "c" and then 8 with "d". The destroyed
    // "b" is subtracted like a live texture.
    EXPECT_EQ(m_Pool.cacheSize(), 8'000'000);
    EXPECT_TRUE(Has("c"));
    EXPECT_TRUE(Has("d"));
}

TEST_F(MemoryTexturePoolTest, ClearEmptiesThePoolAndItStillEvictsAfterwards) {
    m_Pool.Cache("a", Tex(4), CacheLevel::Cache_0);
    const int releases = Engine::Resources::unloadUnusedAssetsRequests();
    m_Pool.Clear();
    EXPECT_FALSE(Has("a"));
    EXPECT_EQ(m_Pool.cacheSize(), 0);
    EXPECT_EQ(Engine::Resources::unloadUnusedAssetsRequests(), releases + 1);

    // The third texture would make 12 million. Dropping "b", the oldest of one level, leaves 4
    // million, below half, so "c" survives. A leftover record of "a" from before Clear would upset
    // this count.
    for (const char* key : {"b", "c", "d"}) m_Pool.Cache(key, Tex(4), CacheLevel::Cache_0);
    EXPECT_FALSE(Has("b"));
    EXPECT_TRUE(Has("c"));
    EXPECT_TRUE(Has("d"));
    EXPECT_EQ(m_Pool.cacheSize(), 8'000'000);
}

}  // namespace
}  // namespace VadevFramework
