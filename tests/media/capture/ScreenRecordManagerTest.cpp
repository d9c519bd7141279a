#include "media/capture/ScreenRecordManager.h"

#include <filesystem>

#include "engine/canvas/Text.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/util/TransformExtends.h"
#include "media/MediaTest.h"
#include "media/capture/Record.h"
#include "shell/toast/Toast.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace NimboTest {
namespace {

using Nimbo::ScreenRecordManager;

class ScreenRecordManagerTest : public MediaTest {
protected:
    static ScreenRecordManager& Manager() { return ScreenRecordManager::Instance(); }
    static Engine::Transform* Panel() {
        Engine::GameObject* panel = Engine::GameObject::Find(ScreenRecordManager::kPanelName);
        return panel ? panel->transform() : nullptr;
    }
    static Nimbo::Record* Driver() {
        return VadevFramework::TransformExtends::Find<Nimbo::Record>(Panel(), "PnlMain/RecordBG/Record");
    }
    static std::string Part(const char* path) {
        auto* text = VadevFramework::TransformExtends::Find<Engine::Text>(Panel(), path);
        return text ? text->text() : "?";
    }
    static bool Shown(const char* path = "") {
        auto* group = path[0] ? VadevFramework::TransformExtends::Find<Engine::CanvasGroup>(Panel(), path)
                              : Panel()->GetComponent<Engine::CanvasGroup>();
        return VadevFramework::CanvasGroupExtends::IsActive(group);
    }
    // Use, with a small picture so that the encoder keeps up.
    void Start() {
        Manager().Use();
        if (Driver()) {
            Driver()->SetVideoWidth(64);
            Driver()->SetVideoHeight(36);
        }
    }
    std::vector<std::string> Recordings() { return FilesIn("DCIM/ScreenRecorder"); }
    std::vector<std::string> Working() { return FilesIn("Android/data/com.quorvel.mobile.nimbo/files"); }
};

TEST_F(ScreenRecordManagerTest, CountsDownRecordsAndSavesTheFileBeforeItsStopToast) {
    Start();
    EXPECT_TRUE(Manager().IsRecorder());
    EXPECT_EQ(m_Shortcut, (std::vector<std::string>{"true"}));
    EXPECT_EQ(JavaCalls("changeScreenRecord").back(), "[true]");
    ASSERT_EQ(m_Voice->words.size(), 1u);
    EXPECT_EQ(m_Voice->words[0].first, "ScreenRecordStopVoice");
    RunSeconds(1.0f);
    EXPECT_EQ(Part("PnlMain/TimeBG/Text"), "3");
    RunSeconds(0.9f);
    EXPECT_EQ(Part("PnlMain/TimeBG/Text"), "2");
    RunSeconds(0.9f);
    EXPECT_EQ(Part("PnlMain/TimeBG/Text"), "1");
    RunSeconds(0.9f);  // 3.7 s
    EXPECT_FALSE(Shown("PnlMain/TimeBG"));
    EXPECT_TRUE(Shown("PnlMain/RecordBG"));
    RunSeconds(2.5f);
    EXPECT_EQ(Part("PnlMain/RecordBG/Time"), "00:02");
    EXPECT_FALSE(Working().empty());

    Manager().RecordStop();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Shortcut, (std::vector<std::string>{"true", "false"}));
    EXPECT_TRUE(m_Voice->words.empty());
    EXPECT_EQ(IconToast(), "");  // not before the file is saved
    ASSERT_TRUE(RunUntilSaved());
    RunFrames(1);
    const auto saved = Recordings();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].starts_with("Nimbo") && saved[0].ends_with(".mp4") && saved[0].size() == 5 + 18 + 4);
    EXPECT_TRUE(Working().empty());
    EXPECT_EQ(MediaScans(), (std::vector<std::string>{(m_Data.path() / "DCIM/ScreenRecorder" / saved[0]).string()}));
    EXPECT_EQ(IconToast(), "finish:ScreenRecordStopTip");
    EXPECT_EQ(m_Shortcut.back(), "false");
}

}  // namespace
}  // namespace NimboTest
