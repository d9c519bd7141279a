#include "Host.h"
#include "HostRunTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/tables/TableModule.h"
#include "support/LogCapture.h"

namespace NimboHost {
namespace {

class HostTablesTest : public HostRunTest {};

TEST_F(HostTablesTest, StartUpReadsTheShippedTablesAndLogsTheirParse) {
    NimboTest::LogCapture log;
    HostOptions options;
    options.dataFolder = Engine::Application::persistentDataPath() + "/host-tables";
    // The tables are read on a worker, which the quit does not wait for: the run ends once they are read.
    options.frames = 100000;
    VadevFramework::TableModule::AddReadFinished([] { Engine::Application::Quit(); });
    ASSERT_EQ(Host(options).Run(), 0);
    const std::vector<std::string> lines = log.Texts(Engine::LogType::Log);
    for (const char* line : {"Parse Success TDLanguage", "Parse Success TDGuide", "Parse Success TDGuideStep",
                             "Parse Success TDWebUrl", "Parse Success TDWebFav"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    EXPECT_EQ(log.Texts(Engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
}  // namespace NimboHost
