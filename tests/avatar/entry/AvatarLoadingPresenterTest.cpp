/*
 * Runs the avatar command against a local cloud and follows the loading screen, view 58, to where
 * it ends. A good catalogue leads to the figure (56) or the sex choice (51), and a failed load or
 * a cancelled download leads home (0 and 24). The tests shape the catalogue or the cloud's faults
 * first, then start the command, then run frames until loading is over. They judge the result by
 * the views shown, the model's records and the file requests that the cloud received.
 */
#include "avatar/entry/AvatarLoadingPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "avatar/entry/AvatarLoadingView.h"
#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/records/AvatarRecords.h"
#include "avatar/support/AvatarScreenTest.h"
#include "engine/core/Application.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AvatarEventID.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Nimbo::RefsItem;
using Refs = std::vector<RefsItem>;

class AvatarLoadingPresenterTest : public AvatarScreenTest {
public:
    // The catalogue's styles of element `id` ("styles" of its record).
    static nlohmann::json& Styles(nlohmann::json& catalogue, const char* group, const char* key) {
        // Returns a reference into the caller's catalogue, so an edit made through it is part of
        // what Serve later sends. On a non-const document an unknown key would be created rather
        // than reported, so the group and key must match the catalogue's spelling.
        return catalogue["Data"]["element"][group][key]["styles"];
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    Nimbo::AvatarLoadingView* LoadingView() const {
        // Null when view 58 is not held or is of another type, so callers may use the result only
        // while the loading screen is held.
        return dynamic_cast<Nimbo::AvatarLoadingView*>(
            VadevFramework::UIManager::Instance().State().HeldView(58).get());
    }
    // Counts the ResetRecord events. The tests that leave during a download expect exactly one,
    // however the screen was left.
    void OnResetRecord(int, const Engine::ObjectArray&) { ++resets; }
    // Opens the screen on the catalogue with each file's reply held after
    // its first two bytes; true once the first file was asked for.
    bool StartHeldDownload() {
        // The faults must be set before the command runs, or the first file could arrive whole and
        // the download would not be caught halfway.
        Serve(Catalogue());
        Platform::LocalCloud::Faults held;
        held.holdAfter = 2;
        m_Cloud->SetFaults(held);
        RunAvatarCommand();
        // Waiting for a file request shows that the catalogue was accepted and the download itself
        // has begun, which is the state both cancel tests need.
        return RunFramesUntil([&] { return !FileRequests().empty(); });
    }

    int resets = 0;
};

TEST_F(AvatarLoadingPresenterTest, AWearerWithASavedFigureLandsOnItOneWithoutOnTheSexChoice) {
    struct LandingCase {
        bool saved;
        const char* shown;
    };
    // Both cases run in one fixture, with the expected view number as the trace text that tells
    // them apart in a failure.
    for (const LandingCase& c : {LandingCase{true, "56"}, LandingCase{false, "51"}}) {
        SCOPED_TRACE(c.shown);
        nlohmann::json catalogue = Catalogue();
        if (c.saved) catalogue["Data"]["id"] = 77;
        Serve(catalogue);
        RunAvatarCommand();
        EXPECT_EQ(Shown(), "58");
        ASSERT_TRUE(RunUntilLoaded());
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_TRUE(m_Model->IsFullBody());
        // The record's id is set only when the catalogue carried one, and that is what decides
        // between view 56 and view 51.
        EXPECT_EQ(m_Model->AvatarInfo()->Id.has_value(), c.saved);
        EXPECT_EQ(LoadingView()->LoadingText()->text(), "Loading 100%");
        // What the screen's bundle gives the figure.
        EXPECT_TRUE(m_Model->BoyMat() && m_Model->GirlMat() && m_Model->DefTexture2D());
        // The material must exist before its shader is read on the next line.
        ASSERT_TRUE(m_Model->Transparent());
        EXPECT_EQ(m_Model->Transparent()->shader(), "Unlit/Transparent");
        EXPECT_FLOAT_EQ(LoadingView()->LoadingSlider()->value(), 1.0f);
        // The reply is also kept on disk, in the app's data folder, and must be readable JSON
        // there.
        const std::filesystem::path kept =
            std::filesystem::path(Engine::Application::persistentDataPath()) / "resource.txt";
        const std::string keptText = ReadFile(kept);
        // Stops here on an empty or cut file, which the parser on the next line would answer with
        // an exception.
        ASSERT_TRUE(keptText.ends_with("}\n"));
        // A missing id reads as 0, so the same line covers both cases: 77 with a saved figure and
        // 0 without.
        EXPECT_EQ(nlohmann::json::parse(keptText)["Data"].value("id", 0), c.saved ? 77 : 0);
        // Closes the screens of this case, so the next one starts from nothing and its view
        // numbers are its own.
        VadevFramework::UIManager::Instance().QuitAll();
    }
}

TEST_F(AvatarLoadingPresenterTest, DefaultsGoToTheirSexAndSavedChoicesReplaceTheFigureSexsDefaults) {
    nlohmann::json catalogue = Catalogue();
    // The three edits cover the ways a default can be shared out: 701 belongs to both sexes, 702
    // only to the female and 901 only to the male.
    auto& hair = Styles(catalogue, "headElements", "hairElement");  // element 7: 701 default of both
    hair[1]["defaultFlag"] = true;
    hair[1]["sex"] = "female";                                             // 702: the female default too
    auto& glasses = Styles(catalogue, "clothesElements", "glassElement");  // element 9
    glasses[0]["sex"] = "male";                                            // 901: the male default only
    catalogue["Data"]["id"] = 5;
    catalogue["Data"]["sex"] = "female";
    // The second saved choice has no colorId, which must come back as an absent colour and not as
    // 0.
    catalogue["Data"]["refs"] = {{{"elementId", 7}, {"styleId", 702}, {"colorId", 7001}},
                                 {{"elementId", 1}, {"styleId", 102}}};
    Serve(catalogue);
    RunAvatarCommand();
    ASSERT_TRUE(RunUntilLoaded());

    // The saved figure is female, so her list becomes exactly these two refs and her catalogue
    // defaults, 702 among them, are gone. The male list is left with its defaults.
    const Refs saved{{7, 702, 7001}, {1, 102, std::nullopt}};
    EXPECT_EQ(m_Model->AvatarInfo()->Refs, saved);
    EXPECT_EQ(m_Model->GirlRefs(), saved);
    const Refs& boy = m_Model->BoyRefs();
    auto has = [](const Refs& refs, int element, int style) {
        // Looks for a ref with no colour, which is how a default taken from a style appears in the
        // list.
        return std::find(refs.begin(), refs.end(), RefsItem{element, style, std::nullopt}) != refs.end();
    };
    EXPECT_TRUE(has(boy, 7, 701));  // a default of neither sex is each sex's
    EXPECT_FALSE(has(boy, 7, 702));
    EXPECT_TRUE(has(boy, 9, 901));
    // The female-only hair default adds nothing here: element 7 has the one ref with style 701,
    // and the male list stays at twelve.
    EXPECT_EQ(boy.size(), 12u);
    EXPECT_EQ(m_Model->StylesItemMap().size(), 24u);
    EXPECT_EQ(m_Model->ColorsItemMap().size(), 5u);
    EXPECT_EQ(m_Model->AvatarInfo()->Sex, "female");
}

TEST_F(AvatarLoadingPresenterTest, PicturesAreIndexedButOnlyBundlesAreDownloaded) {
    nlohmann::json catalogue = Catalogue();
    // Turns style 1202 into a picture by its file ending alone, which is all the download has to
    // tell the two kinds apart.
    Styles(catalogue, "clothesElements", "shoesElement")[1]["fileUrl"] = "avatar/shoes_02.jpg";
    Serve(catalogue);
    RunAvatarCommand();
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(Shown(), "51");
    std::vector<std::string> files = FileRequests();
    // Sorting brings repeated requests for one file together so that unique can drop them. The
    // count below is therefore of different files, not of requests.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    ASSERT_EQ(files.size(), 9u);  // five model elements' two bundles, less the picture
    for (const std::string& file : files) EXPECT_TRUE(file.ends_with(".bundle")) << file;
    // The picture's style stays in the index with its relative path. Only the download and the
    // table of bundle addresses leave it out.
    EXPECT_EQ(m_Model->StylesItemMap().at(1202)->FileUrl, "avatar/shoes_02.jpg");
    const auto& urls = Nimbo::AvatarUpdateData::Instance().AbResUrlDic();  // what the styles load from
    EXPECT_EQ(urls.size(), 9u);
    // The table holds full addresses, keyed by style id: 701 maps to the cloud's base address, the
    // files folder and the path from the catalogue.
    EXPECT_EQ(urls.at(701), m_Cloud->BaseUrl() + "/files/avatar/style7_01.bundle");
    EXPECT_FALSE(urls.contains(1202));
}

TEST_F(AvatarLoadingPresenterTest, BackDuringTheDownloadGoesHomeAndTheEditorNeverOpens) {
    VadevFramework::EventRegisterHelper events(VadevFramework::EventSystemManager::Instance());
    events.Register(VadevFramework::AvatarEventID::ResetRecord,
                    VadevFramework::OnEvent::Bind<&AvatarLoadingPresenterTest::OnResetRecord>(this));
    ASSERT_TRUE(StartHeldDownload());
    RunFrames(2);
    // Copied before leaving the screen, as the label belongs to the view. The text must be a
    // percentage but not yet the final one, because the held reply keeps the first file
    // unfinished.
    const std::string progress = LoadingView()->LoadingText()->text();  // the first file held
    EXPECT_TRUE(progress.starts_with("Loading ") && progress.ends_with("%") && progress != "Loading 100%") << progress;
    EXPECT_LT(LoadingView()->LoadingSlider()->value(), 1.0f);
    PressBack();
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(resets, 1);
    // Taken before the held replies are released, so a request made after that point would raise
    // the count.
    const std::size_t asked = FileRequests().size();
    m_Cloud->Release();
    // Gives a download that had wrongly gone on plenty of frames to ask for its next file or open
    // the editor.
    RunFrames(120);
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(FileRequests().size(), asked);  // stopped: nothing further fetched
}

TEST_F(AvatarLoadingPresenterTest, HomeDuringTheDownloadStopsItAndTheEditorNeverOpens) {
    VadevFramework::EventRegisterHelper events(VadevFramework::EventSystemManager::Instance());
    events.Register(VadevFramework::AvatarEventID::ResetRecord,
                    VadevFramework::OnEvent::Bind<&AvatarLoadingPresenterTest::OnResetRecord>(this));
    ASSERT_TRUE(StartHeldDownload());
    // Leaves by the home key instead of the back key. The outcome has to be the same as for back:
    // one reset event, views 0 and 24, and no further requests.
    PressHome();  // the shell's home handling takes the screen away first
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(resets, 1);
    const std::size_t asked = FileRequests().size();
    m_Cloud->Release();
    RunFrames(120);
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(FileRequests().size(), asked);
}

TEST_F(AvatarLoadingPresenterTest, FailuresGoHomeWithTheirToast) {
    // One way of failing: arrange prepares the cloud, the device or the endpoints before the
    // command starts, and toast is the text the wearer must then see.
    struct FailureCase {
        const char* what;
        std::function<void(AvatarLoadingPresenterTest&)> arrange;
        const char* toast;
    };
    // Writes the reply as raw text, past Serve, so that a case can send something that is not a
    // catalogue or not JSON at all.
    auto serveText = [](const std::string& text) {
        return [text](AvatarLoadingPresenterTest& test) {
            // The folder must be there first, since opening a file stream does not create it. The
            // stream below is a temporary, so the text is flushed and the file closed before the
            // command reads it.
            std::filesystem::create_directories(test.m_CloudData.path() / "avatar");
            std::ofstream(test.m_CloudData.path() / "avatar" / "figures.json") << text;
        };
    };
    // Each use starts from a new catalogue, so the damage of one case never carries over into the
    // next. The bend function is captured by value because the returned function is called long
    // after this one has ended.
    auto bent = [](std::function<void(nlohmann::json&)> bend) {
        return [bend](AvatarLoadingPresenterTest& test) {
            nlohmann::json catalogue = test.Catalogue();
            bend(catalogue);
            test.Serve(catalogue);
        };
    };
    // An empty token, status 500 and a foreign result code all end in "Sign in again". A cloud
    // that cannot be reached and a catalogue that cannot be used end in "No network", even though
    // the reply itself arrived.
    const FailureCase cases[] = {
        {"no network",
         [](AvatarLoadingPresenterTest&) {
             using VadevFramework::NetworkModule::CloudEndpoints;
             // Points the endpoints away from the test's cloud, so the catalogue request finds no
             // answer.
             CloudEndpoints::Install(CloudEndpoints::Local("http://127.0.0.1:1"));
         },
         "No network"},
        {"refused token",
         [](AvatarLoadingPresenterTest& test) {
             test.Serve(test.Catalogue());
             test.m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.userToken = std::string(); });
         },
         "Sign in again"},
        {"server error",
         [](AvatarLoadingPresenterTest& test) {
             // The catalogue served is a good one, so the failure can come only from the status
             // set below.
             test.Serve(test.Catalogue());
             Platform::LocalCloud::Faults faults;
             faults.errorStatus = 500;
             test.m_Cloud->SetFaults(faults);
         },
         "Sign in again"},
        {"other result code", bent([](nlohmann::json& c) { c["resultCode"] = "1002"; }), "Sign in again"},
        {"no JSON", serveText("<html>busy</html>"), "No network"},
        {"not an object", serveText("[1, 2]"), "No network"},
        {"no Data", bent([](nlohmann::json& c) { c.erase("Data"); }), "No network"},
        {"an element missing",
         bent([](nlohmann::json& c) { c["Data"]["element"]["headElements"].erase("noseElement"); }), "No network"},
        {"a style id twice", bent([](nlohmann::json& c) { Styles(c, "headElements", "noseElement")[0]["id"] = 101; }),
         "No network"},
        {"a text for a number", bent([](nlohmann::json& c) { c["Data"]["id"] = "seven"; }), "No network"},
        {"nothing to download", bent([](nlohmann::json& c) {
             // The loops go by reference to edit the catalogue in place. Pictures keep their path
             // and every other file loses it, which leaves a well-formed catalogue with no bundle
             // to fetch.
             for (auto& group : c["Data"]["element"])
                 for (auto& part : group)
                     for (auto& style : part["styles"])
                         if (!style["fileUrl"].get<std::string>().ends_with(".png")) style["fileUrl"] = "";
         }),
         "No network"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange(*this);
        RunAvatarCommand();
        ASSERT_TRUE(RunUntilLoaded());
        EXPECT_EQ(Shown(), "0 24 36");  // the home, and the icon toast over it
        EXPECT_EQ(LastToast(), c.toast);
        // Every one of these failures is found before the first file is asked for.
        EXPECT_TRUE(FileRequests().empty());
        // All cases share one fixture, so the faults, the token and the endpoints are put back
        // after each. Left at the unreachable address, for example, the later cases would see "No
        // network" whatever they had arranged.
        m_Cloud->SetFaults({});
        m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.userToken = std::string("token"); });
        using VadevFramework::NetworkModule::CloudEndpoints;
        CloudEndpoints::Install(CloudEndpoints::Local(m_Cloud->BaseUrl()));
        Nimbo::Toast::Reset();
    }
}

TEST_F(AvatarLoadingPresenterTest, TheBarsTextShowsThePercentWithTwoDecimals) {
    struct TextCase {
        float progress;
        const char* text;
    };
    // Progress runs from 0 to 1 and is shown as a percentage cut to two decimals: one third gives
    // 33.333 and reads 33.33. The finished bar in the landing test reads "Loading 100%", without
    // decimals.
    for (const TextCase& c : {TextCase{0.0f, "Loading 0.00%"}, TextCase{0.5f, "Loading 50.00%"},
                              TextCase{0.25f, "Loading 25.00%"}, TextCase{1.0f / 3, "Loading 33.33%"}})
        EXPECT_EQ(Nimbo::AvatarLoadingPresenter::ProgressText(c.progress), c.text);
}

}  // namespace
}  // namespace NimboTest
