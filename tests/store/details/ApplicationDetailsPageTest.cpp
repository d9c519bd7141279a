// The app details page over its shipped template, the local cloud and the
// store flow: opened by its command, filled from the store's record.
#include <gtest/gtest.h>

#include "engine/video/MediaPlayer.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/commands/CommandFactory.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/registry/ViewId.h"
#include "store/StoreClasses.h"
#include "store/details/ApplicationDetailsPresenter.h"
#include "store/details/ApplicationDetailsView.h"
#include "store/flow/StoreFlowTest.h"
#include "support/FrameWait.h"

namespace NimboTest {
namespace {

using Nimbo::ApplicationDetailsPresenter;
using Nimbo::ApplicationDetailsView;
using VadevFramework::UIManager;

// Beside the flow's app "1001": "2001", a paid app with every fact, two
// videos and an image, and "2002", a free one with none.
class ApplicationDetailsPageTest : public StoreFlowTest {
protected:
    void SetUp() override {
        StoreFlowTest::SetUp();
        Language(1);
        m_CloudData.Write("store/2001.json", R"({"appId":"2001","appName":"Comet Run","devName":"Orbit Works",
            "storeAppPrice":6,"controller":"Touch pad","peopleType":"2 players","network":"Online",
            "platform":"Android,Nimbo XR","device":"Air","label":"arcade,space,fast",
            "appDetailDescription":"Fly fast","posterOssUrl":"{{base}}/files/poster.jpg",
            "appVideoList":[{"videoOssId":"run.mp4","videoOssUrl":"{{base}}/files/run.mp4"},
                            {"videoOssId":"boss.mp4","videoOssUrl":"{{base}}/files/boss.mp4"}],
            "appPreviewImgList":[{"previewImgOssId":"shot.png","previewImgOssUrl":"{{base}}/files/shot.png"}],
            "appPackageList":[{"appPackagePath":"com.test.comet","appPackageVersionCode":4,
              "appPackageVersion":"2.1","appPackageSize":2048,"updateDescription":"New levels",
              "gmtCreated":1614945600000,"gmtModified":1617624000000}]})");
        m_CloudData.Write("store/2002.json", R"({"appId":"2002","appName":"Plain","label":"",
            "appPackageList":[{"appPackagePath":"com.test.plain","appPackageVersionCode":1}]})");
    }
    void ProvideClasses() override { Nimbo::StoreClasses::Provide(); }
    void TearDown() override {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        StoreFlowTest::TearDown();
    }

    static void Language(int languageEnum) {
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t" +
                                               std::to_string(languageEnum) + "\nAppSize\tSize\n");
    }
    // Opens the page as a store card does; `answered` runs frames until the record has filled it.
    void Open(const std::string& storeId, bool answered = true) {
        auto command = Nimbo::CommandFactory().Create("AppDetails", storeId, Nimbo::UseType::None);
        ASSERT_TRUE(command);
        command->Execute();
        RunFrames(2);
        if (answered) {
            ASSERT_TRUE(RunFramesUntil([&] { return !View().TextAt("FloatWind/NameText").empty(); }));
        }
    }
    void Hide() {
        UIManager::Instance().Quit(static_cast<int>(Nimbo::ViewId::ApplicationDetailsView),
                                   VadevFramework::QuitOptions::LeaveStack);
        RunFrames(2);
    }
    ApplicationDetailsView& View() {
        auto view = UIManager::Instance().State().HeldView(static_cast<int>(Nimbo::ViewId::ApplicationDetailsView));
        return dynamic_cast<ApplicationDetailsView&>(*view);
    }
    ApplicationDetailsPresenter& Presenter() { return dynamic_cast<ApplicationDetailsPresenter&>(*View().Presenter()); }
    int RecordQueries() const {
        int queries = 0;
        for (const auto& request : m_Cloud->Requests())
            if (request.path.find("previewStoreAppInfo") != std::string::npos) ++queries;
        return queries;
    }
    std::vector<std::string> PreviewNames() {
        std::vector<std::string> names;
        for (const auto& item : View().PreviewItems())
            if (item) names.push_back(item->Item().name);
        return names;
    }
    static void Select(const std::string& name, const std::string& picture, const std::string& resource) {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::SetIntroduceImg,
                                                            {name, picture, resource});
    }
};

TEST_F(ApplicationDetailsPageTest, ShowsTheRecordsFactsTagsAndLines) {
    Open("2001");
    ApplicationDetailsView& view = View();
    EXPECT_EQ(view.TextAt("FloatWind/NameText"), "Comet Run");
    EXPECT_EQ(view.TextAt("FloatWind/DevName"), "Orbit Works");
    EXPECT_EQ(view.TextAt("FloatWind/SizeText"), "Size : 2.0KB");
    EXPECT_EQ(view.TextAt("FloatWind/DateText"), "ReleaseDate : Mar 05,2021");
    EXPECT_EQ(view.TextAt("FloatWind/BuyBtn/Text"), "¥6.00");
    EXPECT_EQ(view.TextAt("Banner/GameInfo/ModeText"), "Touch pad");
    EXPECT_EQ(view.TextAt("Banner/GameInfo/NumText"), "2 players");
    EXPECT_EQ(view.TextAt("Banner/GameInfo/NetText"), "Online");
    EXPECT_EQ(view.TextAt("Information/Property/Platform/Text"), "Android\r\nNimbo XR");
    EXPECT_EQ(view.TextAt("Information/Property/Device/Text"), "Air");
    EXPECT_EQ(view.TextAt("Information/Property/Version/Text"), "2.1");
    EXPECT_EQ(view.TextAt("Information/Property/UpdateDate/Text"), "Apr 05,2021");
    EXPECT_EQ(view.TextAt("Description/Desc"), "Fly\u00a0fast");
    EXPECT_EQ(view.TextAt("Description/UpdateDesc"), "New\u00a0levels");
    EXPECT_EQ(view.Tags(), (std::vector<std::string>{"arcade", "space", "fast"}));
    EXPECT_EQ(PreviewNames(), (std::vector<std::string>{"run.mp4", "boss.mp4", "shot.png"}));
}

TEST_F(ApplicationDetailsPageTest, AnAppWithoutExtrasShowsFreeAndNoTagsOrPreviews) {
    Language(0);
    Open("2002");
    EXPECT_EQ(View().TextAt("FloatWind/BuyBtn/Text"), "Get");
    EXPECT_TRUE(View().Tags().empty());
    EXPECT_TRUE(PreviewNames().empty());
    EXPECT_FALSE(View().VideoPanelShown());
    EXPECT_NE(m_Cloud->Requests().back().path.find("/2002/cn"), std::string::npos) << "Chinese asks in \"cn\"";
}

TEST_F(ApplicationDetailsPageTest, OtherLanguagesDateWithPoints) {
    Language(0);
    Open("2001");
    EXPECT_EQ(View().TextAt("FloatWind/DateText"), "ReleaseDate : 2021.03.05");
    EXPECT_EQ(View().TextAt("Information/Property/UpdateDate/Text"), "2021.04.05");
}

TEST_F(ApplicationDetailsPageTest, ABlankIdSendsNoQueryAndAFailedOneShowsGetAppError) {
    for (const char* blank : {"", "  "}) {
        Open(blank, false);
        RunFrames(30);
        EXPECT_EQ(RecordQueries(), 0) << "\"" << blank << "\"";
        EXPECT_EQ(TextToast(), "");
        Hide();
    }
    Open("9999", false);
    ASSERT_TRUE(RunFramesUntil([] { return TextToast() == "GetAppError"; }));
    EXPECT_EQ(View().TextAt("FloatWind/NameText"), "");
    View().TapBuy();  // the empty page's button does nothing
    EXPECT_FALSE(Presenter().Flow().Record());
}

TEST_F(ApplicationDetailsPageTest, TheFirstPreviewVideoPlaysAndReselectingItDoesNotReopenIt) {
    Open("2001");
    Engine::MediaPlayer* player = View().VideoPlayer();
    ASSERT_TRUE(player);
    const std::string base = m_Cloud->BaseUrl();
    EXPECT_EQ(player->MediaPath(), base + "/files/run.mp4");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(View().VideoPanelShown());
    EXPECT_FALSE(View().IntroduceImgShown()) << "the poster gives way once playback started";
    EXPECT_EQ(View().TextAt("Preview/VideoPanel/Mask/PlayBtn/Text"), "pause");
    EXPECT_EQ(View().TextAt("Preview/VideoPanel/Mask/TimeText"), "0:00/0:00");
    ASSERT_EQ(View().PreviewItems().size(), 3u);
    EXPECT_TRUE(View().PreviewItems()[0]->IsSelect());
    EXPECT_TRUE(View().PreviewItems()[0]->RimShown());

    int opened = 0;
    player->AddListener([&](Engine::MediaPlayer*, Engine::MediaPlayerEventType type, Engine::MediaPlayerErrorCode) {
        if (type == Engine::MediaPlayerEventType::MetaDataReady) ++opened;
    });
    Select("run.mp4", base + "/files/poster.jpg", base + "/files/run.mp4");
    EXPECT_EQ(opened, 0) << "the open video is not opened again";
    EXPECT_TRUE(player->IsPlaying());

    Select("shot.png", base + "/files/shot.png", base + "/files/shot.png");
    EXPECT_FALSE(player->IsPlaying()) << "an image pauses the video";
    EXPECT_FALSE(View().VideoPanelShown());
    EXPECT_TRUE(View().IntroduceImgShown());
    EXPECT_EQ(View().TextAt("Preview/VideoPanel/Mask/PlayBtn/Text"), "play");
    EXPECT_FALSE(View().PreviewItems()[0]->RimShown());
    EXPECT_TRUE(View().PreviewItems()[2]->RimShown());

    Select("boss.mp4", base + "/files/poster.jpg", base + "/files/boss.mp4");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(View().TextAt("Preview/VideoPanel/Mask/MuteBtn/Text"), "nomute");
    Presenter().VideoMute(true);
    EXPECT_TRUE(player->IsMuted());
    EXPECT_EQ(View().TextAt("Preview/VideoPanel/Mask/MuteBtn/Text"), "mute");
    EXPECT_EQ(player->MediaPath(), base + "/files/boss.mp4");
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {true});
    EXPECT_FALSE(player->IsPlaying()) << "the application's pause pauses the video";
    Select("readme.txt", "", "");  // neither image nor video: the large preview stays
    EXPECT_EQ(player->MediaPath(), base + "/files/boss.mp4");
}

TEST_F(ApplicationDetailsPageTest, HidingEmptiesThePageWhileTheDownloadGoesOn) {
    Platform::LocalCloud::Faults faults;
    faults.holdAfter = 40 * 1024;
    m_Cloud->SetFaults(faults);
    Open(kAppId);
    View().TapBuy();
    ASSERT_TRUE(RunFramesUntil([&] { return Presenter().Flow().Download() != nullptr; }));
    EXPECT_EQ(View().TextAt("FloatWind/BuyBtn/Text"), "downloading");

    Hide();
    EXPECT_EQ(View().TextAt("FloatWind/NameText"), "");
    EXPECT_EQ(View().TextAt("FloatWind/BuyBtn/Text"), "");
    EXPECT_FALSE(Presenter().Flow().Record());
    EXPECT_FALSE(Presenter().Flow().Download());
    ASSERT_TRUE(Nimbo::AppDownloadLogic::DownLoadFileDic.contains(ApkPath())) << "the download runs on";

    Open(kAppId);
    EXPECT_EQ(View().TextAt("FloatWind/BuyBtn/Text"), "downloading") << "the next showing finds it again";
    m_Cloud->Release();
}

TEST_F(ApplicationDetailsPageTest, AnAnswerForAnEarlierShowingIsDropped) {
    Open("2001", false);  // hidden again before the store answered
    Hide();
    Open("2002");
    RunFrames(30);
    EXPECT_EQ(View().TextAt("FloatWind/NameText"), "Plain");
    EXPECT_TRUE(View().Tags().empty()) << "no tags of the app shown before";
    EXPECT_TRUE(PreviewNames().empty());
    EXPECT_EQ(RecordQueries(), 2);
}

TEST_F(ApplicationDetailsPageTest, AShowingAgainReusesTheItemsWithoutLeftovers) {
    Open("2001");
    Select("shot.png", "", "");  // the image item selected
    Hide();
    EXPECT_TRUE(View().Tags().empty());
    EXPECT_TRUE(PreviewNames().empty());
    EXPECT_EQ(View().VideoPlayer()->MediaPath(), "") << "hiding closes the video";

    Open("2001");
    EXPECT_EQ(PreviewNames(), (std::vector<std::string>{"run.mp4", "boss.mp4", "shot.png"}));
    EXPECT_EQ(View().Tags(), (std::vector<std::string>{"arcade", "space", "fast"}));
    std::vector<bool> rims;
    for (const auto& item : View().PreviewItems()) rims.push_back(item->RimShown());
    EXPECT_EQ(rims, (std::vector<bool>{true, false, false})) << "only the first item is selected again";
}

}  // namespace
}  // namespace NimboTest
