/*
 * Brings each start-entry test to the same starting point and clears up after it, since the
 * journal, config and view manager are shared by the whole process.
 */
#include "shell/entry/StartEntryFixture.h"

#include "framework/files/AppConfig.h"
#include "shell/entry/StartUpRecorders.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {

void StartEntryTest::SetUp() {
    // Comes before the base set-up so that the recorders are already registered while it runs;
    // calls noted during it are dropped below.
    RegisterStartUpRecorders();
    AndroidShellTest::SetUp();
    ForgetTheHome();  // an earlier start-up in this process may have shown one
    StartUpJournal::Calls().clear();
    VadevFramework::RecordingViewBase::Reset();
    VadevFramework::RegisterRecordingViews<0, 24>();
    VadevFramework::AppConfig::Instance().SetIsGuideActive(false);
    m_Side.ClearJournal();
}

void StartEntryTest::TearDown() {
    VadevFramework::AppConfig::Instance().SetIsGuideActive(false);
    ForgetTheHome();
    AndroidShellTest::TearDown();
}

// Used between starts within one test as well, so it has to work in the middle of a test.
void StartEntryTest::ForgetTheHome() {
    Nimbo::ShowHomeViewLogic::UnRegisterHomeBtn();
    VadevFramework::UIManager::Instance().ResetDic();
    VadevFramework::UIManager::Instance().ResetStack();
}

}  // namespace NimboTest
