/*
 * Checks when the guide counts as finished, that clearing it empties the saved record, and how the
 * home key ends it. The fixture writes ray events down as short texts and registers recording
 * views, so a test can compare whole sequences. Save data, events and views sit behind
 * process-wide instances, so SetUp and TearDown undo what another test could see.
 */
#include "settings/GuideModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/files/DataRecord.h"
#include "platform/save/SaveSystem.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace Nimbo {
namespace {

using VadevFramework::PointerRayEventID;
using VadevFramework::RecordingViewBase;

class GuideModuleTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SaveSystem::Instance().DeleteKey(GuideModule::kFinishGuideKey);
        RecordingViewBase::Reset();
        VadevFramework::RegisterRecordingViews<0, 24>();
        for (PointerRayEventID id : {PointerRayEventID::OnShowRay, PointerRayEventID::OnPointerFixedCenter})
            m_Events.Register(id, VadevFramework::OnEvent::Bind<&GuideModuleTest::OnRay>(this));
    }
    void TearDown() override {
        // The handlers are bound to this fixture, so they have to go before it does.
        m_Events.UnRegisterAll();
        ShowHomeViewLogic::UnRegisterHomeBtn();
        VadevFramework::UIManager::Instance().ResetDic();
        VadevFramework::UIManager::Instance().ResetStack();
        EngineTest::TearDown();
    }
    void OnRay(int key, const Engine::ObjectArray& param) {
        // Gives texts such as OnShowRay(False). The event must carry at least one parameter, since
        // front() needs one.
        m_Ray.push_back(Engine::EnumToString(static_cast<PointerRayEventID>(key)) + "(" + param.front().ToString() +
                        ")");
    }
    static void HomeKey() {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    }

    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
    std::vector<std::string> m_Ray;
};

TEST_F(GuideModuleTest, TheTourIsFinishedOnceFinishGuideHoldsAnythingButMinusOne) {
    EXPECT_FALSE(GuideModule::Instance().IsFinishGuide()) << "absent";
    // Zero counts as finished as well: -1 alone has the same meaning as an absent key.
    for (auto [value, finished] : {std::pair{-1, false}, std::pair{1, true}, std::pair{0, true}}) {
        Platform::SaveSystem::Instance().Save(GuideModule::kFinishGuideKey, value);
        EXPECT_EQ(GuideModule::Instance().IsFinishGuide(), finished) << value;
    }
}

TEST_F(GuideModuleTest, ClearingTheGuideEmptiesAndSavesTheDataRecord) {
    VadevFramework::IDataRecord& record = VadevFramework::DataRecord::Instance();
    record.SetInt("guide_1", 1);
    // The value is saved first, so that reading -1 after Init shows the clearing reached the
    // stored record too.
    record.Save();
    GuideModule::Instance().ClearGuide();
    EXPECT_EQ(record.GetInt("guide_1", -1), -1);
    record.Init();
    EXPECT_EQ(record.GetInt("guide_1", -1), -1) << "the empty record was saved";
}

TEST_F(GuideModuleTest, TheHomeKeyLeavesTheTourForTheHomeOnce) {
    GuideModule::Instance().StartGuide();
    EXPECT_EQ(m_Ray, (std::vector<std::string>{"OnShowRay(False)", "OnPointerFixedCenter(True)"}));
    m_Ray.clear();
    HomeKey();
    EXPECT_TRUE(GuideModule::Instance().IsFinishGuide());
    EXPECT_EQ(Platform::SaveSystem::Instance().Load<int>(GuideModule::kFinishGuideKey, -1), 1);
    EXPECT_EQ(RecordingViewBase::Take(), "24.Create 24.Show 24.Focus 0.Create 0.Show 0.Focus");
    // The first two events reverse the pair sent at the start; the third comes from the home.
    EXPECT_EQ(m_Ray, (std::vector<std::string>{"OnShowRay(True)", "OnPointerFixedCenter(False)", "OnShowRay(True)"}))
        << "the ray comes back, and the home shows it";
    m_Ray.clear();
    // A second press sends one event instead of three, so the guide no longer reacts to the key.
    HomeKey();
    EXPECT_EQ(m_Ray, std::vector<std::string>{"OnShowRay(True)"}) << "only the shell's home listens now";
}

}  // namespace
}  // namespace Nimbo
