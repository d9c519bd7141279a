/*
 * Saves the edited figure against a simulated cloud and device and checks both ends: the request
 * with its pictures and token, and the answer the user gets as a dialog, a toast or the home
 * screen. A save is an event, and its result arrives some frames later, so tests run frames until
 * the upload and then an answer are seen. Dialog and toast texts outlive a save, which is why
 * ForgetAnswer has to come before waiting for a further one.
 */
#include "avatar/saving/AvatarFigureSaving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "avatar/support/AvatarFigureScreenTest.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Base64.h"
#include "engine/core/Transform.h"
#include "engine/rendering/gl/GlRenderer.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/dialog/IDialogModel.h"
#include "shell/toast/IToastModel.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::TDLanguageTable;

// The first test compares the upload with this without setting a token, so it must equal the one
// the simulated device starts with.
constexpr const char* kToken = "simulated-account-token";

// A picture of an upload, decoded.
struct UploadedPicture {
    // All zeros also stands for a picture that could not be decoded, so the size comparisons fail
    // for it.
    int width = 0;
    int height = 0;
    int drawn = 0;  // pixels the figure covers (not fully transparent)
};

class AvatarFigureSavingTest : public AvatarFigureScreenTest {
public:
    void SetUp() override {
        AvatarFigureScreenTest::SetUp();
        // Pictures are rendered, so without a graphics device there is nothing to check. Skipping
        // in SetUp keeps the test body from running.
        if (!Engine::GlRenderer::Available()) GTEST_SKIP() << "no graphics device";
    }
    // The figure in the editing group, framed at its head.
    void Editing() {
        LoadAlone();
        View().BtnEdit()->m_TapEvent();
        EventSystemManager::Instance().Send(AvatarEventID::HalfBody);
    }
    // Without an argument the event carries no parameter at all, which is not the same as sending
    // false. True is the save made through the leave dialog.
    static void Save(std::optional<bool> leave = std::nullopt) {
        if (leave)
            EventSystemManager::Instance().Send(AvatarEventID::AvatarSave, Engine::ObjectArray{Engine::Value(*leave)});
        else
            EventSystemManager::Instance().Send(AvatarEventID::AvatarSave);
    }
    std::vector<Platform::LocalCloud::Request> Uploads() const {
        std::vector<Platform::LocalCloud::Request> uploads;
        for (const auto& request : m_Cloud->Requests())
            if (request.method == "POST" && request.path.ends_with("/v1/api/figures")) uploads.push_back(request);
        return uploads;
    }
    // Runs frames until `count` uploads have had their answer (a dialog, a toast or the home).
    bool RunUntilAnswered(std::size_t count) {
        // Waits in two steps, since the cloud has the request before the user sees an answer. The
        // second step looks at the present texts, so an answer left from an earlier save would end
        // it at once.
        return RunFramesUntil([&] { return Uploads().size() >= count; }) &&
               RunFramesUntil([] { return Dialog().DocTxt != "" || !LastToast().empty() || Shown() == "0 24"; });
    }
    static std::string Authorization(const Platform::LocalCloud::Request& request) {
        for (const auto& [name, value] : request.headers)
            if (name == "Authorization") return value;
        return {};
    }
    static Nimbo::IDialogModel& Dialog() { return *VadevFramework::Container::Resolve<Nimbo::IDialogModel>(); }
    static void ForgetAnswer() {
        Dialog().DocTxt.clear();
        VadevFramework::Container::Resolve<Nimbo::IToastModel>()->SetContent("");
    }
    static UploadedPicture Decode(const std::string& base64) {
        // Bad base64 or bytes that are no picture give the zero result; the 1 by 1 size is a
        // placeholder that loading replaces.
        auto bytes = Engine::Base64Decode(base64);
        Engine::Texture2D picture(1, 1);
        if (!bytes || !picture.LoadImage(bytes.value())) return {};
        UploadedPicture decoded{picture.width(), picture.height(), 0};
        const auto pixels = picture.GetRawTextureData();
        // Pixels take four bytes with alpha last, so the loop looks at bytes 3, 7, 11 and so on
        // and counts those that are not zero.
        for (std::size_t i = 3; i < pixels.size(); i += 4) decoded.drawn += pixels[i] != 0;
        return decoded;
    }
    nlohmann::json KeptFigure() const {
        std::ifstream file(m_CloudData.path() / Platform::LocalCloud::kUploadedFigure);
        std::stringstream text;
        text << file.rdbuf();
        // Parsing without exceptions turns a missing or broken file into a discarded value, which
        // the is_object check then reports.
        return nlohmann::json::parse(text.str(), nullptr, false);
    }

    LogCapture m_Log;
};

TEST_F(AvatarFigureSavingTest, SavingUploadsPngPicturesOfTheFigureWithTheTokenAndKeepsTheFraming) {
    Editing();
    // The pictures must show the face whatever way the user left the figure, so it starts turned
    // to the side; the turn of 180 expected after the save is the camera-facing one.
    View().AvatarModel()->transform()->SetLocalEulerAngles({0, 90, 0});  // turned away
    Save();
    ASSERT_TRUE(RunUntilAnswered(1));

    EXPECT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarSaveSucc"));
    EXPECT_TRUE(Dialog().IsAllDefColor);
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(Authorization(uploads[0]), std::string("Bearer ") + kToken);
    const nlohmann::json figure = KeptFigure();
    ASSERT_TRUE(figure.is_object());
    // Both sides are parsed and dumped again, so a difference in white space or key order does not
    // count, just one in content.
    EXPECT_EQ(figure.dump(), nlohmann::json::parse(uploads[0].body).dump());
    EXPECT_EQ(figure.value("id", 0), 31);
    const int w = View().PanelWidth(), h = View().PanelHeight();
    const UploadedPicture head = Decode(figure.value("headPic", ""));
    const UploadedPicture body = Decode(figure.value("bodyPic", ""));
    EXPECT_EQ(std::make_pair(head.width, head.height), std::make_pair(w, h));
    // The head picture has the panel's size; the body picture is 120 narrower and 25 taller.
    EXPECT_EQ(std::make_pair(body.width, body.height), std::make_pair(w - 120, h + 25));
    // Both show the figure, the head closer: it covers more of its picture.
    EXPECT_GT(body.drawn, body.width * body.height / 20);
    // The pictures differ in size, so the covered shares are compared, not the pixel counts; the
    // factor 1.0 keeps the division from being done in whole numbers.
    EXPECT_GT(head.drawn * 1.0 / (head.width * head.height), body.drawn * 1.0 / (body.width * body.height));

    EXPECT_TRUE(View().BackgroundShown());  // still the head
    EXPECT_FLOAT_EQ(Turn(), 180);           // facing the camera
    // The log may tell the size of the upload but not its contents: the loop below looks in each
    // line for the token, the header's scheme and the first 40 characters of the head picture.
    EXPECT_TRUE(m_Log.Contains("upload figure (" + std::to_string(uploads[0].body.size()) + " bytes)"));
    for (const auto& line : m_Log.Lines()) {
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Bearer"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(figure.value("headPic", "").substr(0, 40)), std::string::npos) << line.text;
    }

    Dialog().OnUseBtnClick();  // "YES": the figure alone
    EXPECT_EQ(Shown(), "56");
    EXPECT_TRUE(m_Model->IsFullBody());
}

TEST_F(AvatarFigureSavingTest, EachReplyHasItsOwnAnswer) {
    struct Case {
        const char* name;
        const char* reply;  // the cloud's reply to the upload
        bool noToken;
        const char* dialog;  // the dialog's text key, or none
        const char* toast;   // the toast's text key, or none
    };
    // An empty reply leaves the cloud to its normal answer. A well-formed refusal gives the toast,
    // while a reply that cannot be read as an envelope gives the dialog that offers a retry.
    const Case cases[] = {
        {"accepted", "", false, "AvatarSaveSucc", nullptr},
        {"refused", R"({"resultCode":"7","resultMsg":"no"})", false, nullptr, "AvatarTokenEquipFail"},
        {"no envelope", "<html>gateway</html>", false, "AvatarNatReq", nullptr},
        {"envelope of the wrong shape", R"({"resultCode":{"a":1}})", false, "AvatarNatReq", nullptr},
        {"without a token", "", true, nullptr, "AvatarTokenEquipFail"},
    };
    Editing();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ForgetAnswer();
        Platform::LocalCloud::Faults faults;
        // Reply and token are set anew for each case, so the one without a token leaves nothing
        // behind for others.
        faults.figureReply = test.reply;
        m_Cloud->SetFaults(faults);
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) {
            device.userToken = test.noToken ? std::string() : std::string(kToken);
        });
        // The request is counted in the case without a token too: the upload is still sent and the
        // toast answers it.
        const std::size_t before = Uploads().size();
        Save();
        ASSERT_TRUE(RunUntilAnswered(before + 1));
        // The kind of answer that is not expected must be empty, so a dialog and a toast together
        // would fail.
        EXPECT_EQ(Dialog().DocTxt, test.dialog ? TDLanguageTable::Get(test.dialog) : "");
        EXPECT_EQ(LastToast(), test.toast ? TDLanguageTable::Get(test.toast) : "");
        EXPECT_NE(Shown().find("52 53 55 56"), std::string::npos);  // the editing group stays
        if (test.dialog) Dialog().OnCancelBtnClick();
    }
}

TEST_F(AvatarFigureSavingTest, NoReplyOffersARetryThatUploadsTheFirstPicturesWithAFreshToken) {
    Editing();
    Platform::LocalCloud::Faults faults;
    faults.figureReply = "not a reply";
    m_Cloud->SetFaults(faults);
    Save();
    ASSERT_TRUE(RunUntilAnswered(1));
    ASSERT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarNatReq"));
    // Kept to compare byte for byte with the retry, pictures included.
    const std::string first = Uploads()[0].body;

    View().AvatarModel()->transform()->SetLocalEulerAngles({0, 90, 0});  // a later picture would differ
    m_Cloud->SetFaults({});
    // The token changes between the two tries, so the retry has to ask the device again, although
    // it reuses the first body.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.userToken = std::string("fresh-token"); });
    ForgetAnswer();
    Dialog().OnUseBtnClick();  // "AvatarNatReset"
    ASSERT_TRUE(RunUntilAnswered(2));
    EXPECT_EQ(Uploads()[1].body, first);
    EXPECT_EQ(Authorization(Uploads()[1]), "Bearer fresh-token");
    EXPECT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarSaveSucc"));

    // With the cloud gone Uploads() has nothing to read from, so the wait below looks at the
    // dialog alone and does not go through RunUntilAnswered.
    m_Cloud.reset();  // no cloud at all: no reply
    ForgetAnswer();
    Save();
    ASSERT_TRUE(RunFramesUntil([] { return Dialog().DocTxt != ""; }));
    EXPECT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarNatReq"));
}

TEST_F(AvatarFigureSavingTest, SavingThroughTheLeaveDialogGoesHomeWithoutTheSuccessDialog) {
    Editing();
    Save(true);
    ASSERT_TRUE(RunUntilAnswered(1));
    // The answer here is the home screen itself; the empty dialog text shows that no success
    // message was set on the way.
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_EQ(Dialog().DocTxt, "");
}

TEST_F(AvatarFigureSavingTest, TwoSavesInARowUploadTwiceAndAnswerEach) {
    Editing();
    Save();
    Save();
    ASSERT_TRUE(RunUntilAnswered(2));
    // RunUntilAnswered accepts two or more uploads; this wants exactly two.
    ASSERT_TRUE(RunFramesUntil([&] { return Uploads().size() == 2; }));
    EXPECT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarSaveSucc"));
    // Clearing the first answer makes the next wait depend on the second save setting the text
    // again.
    ForgetAnswer();
    ASSERT_TRUE(RunFramesUntil([] { return Dialog().DocTxt != ""; }));  // the second answer
}

TEST_F(AvatarFigureSavingTest, APanelLargerThanTheCameraTextureGivesPicturesCutToTheTexture) {
    Editing();
    auto* panel = View().Root()->Find("AvatarPanel")->gameObject()->GetComponent<Engine::RectTransform>();
    // Set after the group is shown and before the save, so the pictures are taken at a panel size
    // that the camera texture cannot hold.
    panel->SetSizeDelta({1600, 1200});
    Save();
    ASSERT_TRUE(RunUntilAnswered(1));
    const nlohmann::json figure = KeptFigure();
    const UploadedPicture head = Decode(figure.value("headPic", ""));
    const UploadedPicture body = Decode(figure.value("bodyPic", ""));
    const int width = Nimbo::AvatarMyFigureView::kTextureWidth, height = Nimbo::AvatarMyFigureView::kTextureHeight;
    // The sizes now follow from the texture, less a fixed margin for each picture, and no longer
    // from the panel. The body picture is still 25 taller than the head, but just 60 narrower.
    EXPECT_EQ(std::make_pair(head.width, head.height), std::make_pair(width - 550, height - 100));
    EXPECT_EQ(std::make_pair(body.width, body.height), std::make_pair(width - 610, height - 75));
    // The cut has to happen before the pixels are read; reading the full panel size would log this
    // message.
    EXPECT_FALSE(m_Log.Contains("reaches outside the render target"));
}

}  // namespace
}  // namespace NimboTest
