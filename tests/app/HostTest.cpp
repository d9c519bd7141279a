#include "Host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystemManager.h"
#include "support/EngineTest.h"

namespace NimboHost {
namespace {

TEST(HostOptions, ReadsItsFlags) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::optional<long> frames;
        std::string data;
        bool help;
    };
    const std::string fallback = DefaultDataFolder();
    const Case cases[] = {
        {{}, true, std::nullopt, fallback, false},
        {{"--frames", "120"}, true, 120, fallback, false},
        {{"--data", "/tmp/x", "--frames", "0"}, true, 0, "/tmp/x", false},
        {{"--help"}, true, std::nullopt, fallback, true},
        {{"--frames"}, false, std::nullopt, "", false},
        {{"--frames", "12x"}, false, std::nullopt, "", false},
        {{"--frames", "-3"}, false, std::nullopt, "", false},
        {{"--data", ""}, false, std::nullopt, "", false},
        {{"--bogus"}, false, std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto options = ParseHostOptions(c.args, error);
        ASSERT_EQ(options.has_value(), c.ok) << (c.args.empty() ? "" : c.args.front());
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options->frames, c.frames);
        EXPECT_EQ(options->dataFolder, c.data);
        EXPECT_EQ(options->help, c.help);
    }
}

struct UpdateCounter {
    int updates = 0;
    int quits = 0;
    void OnEvent(int key, const Engine::ObjectArray&) {
        if (key == static_cast<int>(VadevFramework::EngineEventID::ON_UPDATE)) ++updates;
        if (key == static_cast<int>(VadevFramework::EngineEventID::ON_APPLICATION_QUIT)) ++quits;
    }
};

class HostTest : public NimboTest::EngineTest {};

TEST_F(HostTest, RunsTheAskedFramesThenQuitsCleanly) {
    auto& bus = VadevFramework::EventSystemManager::Instance();
    UpdateCounter counter;
    auto listener = VadevFramework::OnEvent::Bind<&UpdateCounter::OnEvent>(&counter);
    bus.Register(VadevFramework::EngineEventID::ON_UPDATE, listener);
    bus.Register(VadevFramework::EngineEventID::ON_APPLICATION_QUIT, listener);

    HostOptions options;
    options.dataFolder = Engine::Application::persistentDataPath() + "/host";
    options.frames = 120;
    EXPECT_EQ(Host(options).Run(), 0);
    EXPECT_EQ(counter.updates, 120);
    EXPECT_EQ(counter.quits, 1);
    EXPECT_TRUE(std::filesystem::is_directory(options.dataFolder));
    EXPECT_EQ(Engine::Application::persistentDataPath(), options.dataFolder);

    bus.UnRegister(VadevFramework::EngineEventID::ON_UPDATE, listener);
    bus.UnRegister(VadevFramework::EngineEventID::ON_APPLICATION_QUIT, listener);
}

}  // namespace
}  // namespace NimboHost
