#pragma once

#include <string>

#include "engine/core/Application.h"
#include "support/EngineTest.h"

namespace NimboHost {

// The base of the tests that run the host in this process. Each starts as a
// fresh process would: a fresh engine, none of the process-wide state an
// earlier run left behind (the view manager, the guide, the tables' read,
// the open bundles, the preferences, ...), and a data folder of its own as
// the persistent data path. The platform and the application's folders the
// test started with come back at its end, however the runs left them.
class HostRunTest : public NimboTest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Forgets the state a run leaves behind, as between two processes; a
    // test that runs the host twice calls it between the runs.
    void Reset();

private:
    struct Environment {
        Engine::RuntimePlatform platform;
        std::string dataPath;
        std::string persistentDataPath;
        std::string streamingAssetsPath;
    };
    static Environment Current();
    static void Restore(const Environment& environment);

    Environment m_Before{};  // as the test found it
    Environment m_Start{};   // as each run of the test starts
};

}  // namespace NimboHost
