/*
 * Shows how deferred work learns that its owner is gone: the owner holds a LifetimeToken, each
 * queued closure holds a watcher of it, and the closure asks the watcher before it touches the
 * owner. One test destroys an owner before the queue runs, the other ends a token by hand.
 */
#include "engine/base/LifetimeToken.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Queues work that reaches back into itself, as views and loaders do with
// their completions.
class Owner {
public:
    Owner(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}

    std::function<void()> Later(std::string step) {
        // The watcher and the step are captured by value and so outlive the owner; m_Name and
        // m_Log are reached through this and may be read only after the check.
        return [this, life = m_Life.Watch(), step] {
            if (!life.expired()) m_Log.push_back(m_Name + step);
        };
    }

private:
    std::string m_Name;
    std::vector<std::string>& m_Log;
    // Declared last and therefore destroyed first, so watchers expire before the members they
    // guard go away.
    LifetimeToken m_Life;
};

TEST(LifetimeToken, OwnerDestroyedBeforeDeferredWorkFiresSilencesIt) {
    std::vector<std::string> log;
    std::vector<std::function<void()>> queue;
    auto kept = std::make_unique<Owner>("kept", log);
    auto gone = std::make_unique<Owner>("gone", log);
    queue.push_back(gone->Later("1"));
    queue.push_back(kept->Later("1"));
    queue.push_back(gone->Later("2"));
    gone.reset();  // its memory is freed: reaching it would be a use after free
    for (const auto& work : queue) work();
    EXPECT_EQ(log, std::vector<std::string>{"kept1"});
}

TEST(LifetimeToken, EndExpiresEveryWatcherWhileTheOwnerLives) {
    LifetimeToken token;
    const LifetimeToken::Watcher before = token.Watch();
    const LifetimeToken::Watcher copy = before;
    EXPECT_TRUE(token.alive());
    EXPECT_FALSE(before.expired());
    token.End();
    EXPECT_FALSE(token.alive());
    EXPECT_TRUE(before.expired());
    EXPECT_TRUE(copy.expired());
    // A watcher taken after End, or one never tied to a token, is expired from the start.
    EXPECT_TRUE(token.Watch().expired());
    EXPECT_TRUE(LifetimeToken::Watcher().expired());
}

}  // namespace
}  // namespace Engine
