#pragma once

#include <memory>

#include "platform/cloud/LocalCloud.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboTest {

// A local cloud on a sample folder the test fills (store/, media/, avatar/,
// files/), installed as the cloud of every mode, with the log captured.
class CloudFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_Data.path().string());
        ASSERT_TRUE(m_Cloud->Start());
        VadevFramework::NetworkModule::CloudEndpoints::Install(
            VadevFramework::NetworkModule::CloudEndpoints::Local(m_Cloud->BaseUrl()));
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
    }
    void TearDown() override {
        m_Cloud.reset();
        VadevFramework::NetworkModule::CloudEndpoints::Install({});
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
        EngineTest::TearDown();
    }

    TempFolder m_Data;
    LogCapture m_Log;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
};

}  // namespace NimboTest
