/*
 * The tests bind cards to carousel and row items built from a template and check the texts, star
 * fills and pictures shown and what a tap opens. Make builds the item's tree through Part and adds
 * the render last; SetData then binds a card, and pictures from the local cloud arrive only after
 * frames have run, so tests about posters wait on a condition. The list of run commands, the toast
 * and the Android utilities are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include "shell/cards/CardItemRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ImageConversion.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/textures/TextureLoader.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidSide.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/cards/CardAItemRender.h"
#include "shell/cards/CardOpening.h"
#include "shell/cards/CardRowItemRender.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/ICommand.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

namespace Nimbo {
namespace {

using Card = CardItemRender::Card;

// The parts of an item template, by path: the poster, four texts, five
// stars and (for the carousels' card) five star backgrounds.
struct CardTemplate {
    // The paths start below the item and are split at "/" by Part, so two paths with a common
    // beginning share those nodes.
    std::string poster;
    std::string texts;   // the folder of the rating and name texts
    std::string others;  // the folder of the subtitle and time texts
    std::string stars;
    // An empty path means the item has no star backgrounds, and Make then adds none.
    std::string starsBg;
};
// The poster's node is also the parent of the texts and stars here, so "Mask/BG" carries a picture
// and children at once.
const CardTemplate kCarouselItem{"Mask/BG", "Mask/BG/Text", "Mask/BG/Text", "Mask/BG/ratingImage",
                                 "Mask/BG/ratingImageBG"};
// The rating and name sit one level deeper than the subtitle, in "Layout", which is why the
// template keeps two text folders.
const CardTemplate kRowItem{"BG", "BG/Text/Layout", "BG/Text", "BG/ratingImage", ""};

// Stands in for the command that would open a page: running it only notes its name, so a test can
// read what a tap asked for and how often.
class CardCommand : public ICommand {
public:
    explicit CardCommand(std::string name) : m_Name(std::move(name)) {}
    void Execute() override { Ran().push_back(m_Name); }
    void Undo() override {}
    // The list is a function's static because the factory makes the commands and the test holds no
    // pointer to them. It outlives a single test, so SetUp empties it.
    static std::vector<std::string>& Ran() {
        static std::vector<std::string> ran;
        return ran;
    }

private:
    std::string m_Name;
};

// Card renders on items made here, over the shell's screens (for the
// toast), the simulated Android side and a local cloud serving two posters.
class CardItemRenderTest : public NimboTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        AndroidUtils::Reset();
        Toast::Reset();
        m_Side.Start();
        // Both files get the same bytes. A test can therefore see that a poster has arrived, but
        // cannot tell one from the other by its pixels.
        Engine::Texture2D picture(4, 2);
        const auto png = Engine::ImageConversion::EncodeToPNG(picture);
        m_Data.Write("files/one.png", std::string(png.begin(), png.end()));
        m_Data.Write("files/two.png", std::string(png.begin(), png.end()));
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_Data.path().string());
        // A fatal failure in SetUp makes gtest skip the test's body, so no test runs against a
        // cloud that did not start; TearDown still runs.
        ASSERT_TRUE(m_Cloud->Start());
        CardCommand::Ran().clear();
        CommandFactory::Provide("WebBrowser", CommandFactory::TextBuilder([](const std::string& url, UseType useType) {
                                    return std::make_shared<CardCommand>(url + "," + Engine::EnumToString(useType));
                                }));
    }
    void TearDown() override {
        // The loader goes first, while the cloud its requests are sent to still exists; the base
        // class, set up first, is torn down last.
        VadevFramework::TextureLoader::Shutdown();
        m_Cloud.reset();
        m_Side.Stop();
        Toast::Reset();
        AndroidUtils::Reset();
        Platform::MainThreadDispatcher::Clear();
        ScreenTest::TearDown();
    }

    // Walks the path name by name and creates the nodes that are not there yet, so it serves both
    // to build an item and to reach a part already made.
    static Engine::GameObject* Part(Engine::GameObject* item, const std::string& path) {
        Engine::Transform* at = item->transform();
        size_t begin = 0;
        while (begin < path.size()) {
            // For the last name find gives npos, which min turns into the path's length. With
            // "Mask/BG" end is 4 and begin becomes 5, then end is 7 and begin becomes 8, which is
            // past the end and stops the loop.
            const size_t end = std::min(path.find('/', begin), path.size());
            const std::string name = path.substr(begin, end - begin);
            Engine::Transform* next = at->Find(name);
            if (!next) {
                next = Engine::GameObject::Create<Engine::RectTransform>(name)->transform();
                next->SetParent(at, false);
            }
            at = next;
            begin = end + 1;
        }
        return at->gameObject();
    }
    // Builds a whole item for the given render type. The ratingUnit is the text the rating label
    // holds before any card is bound.
    template <class Render>
    Render* Make(const CardTemplate& parts, const std::string& ratingUnit = "") {
        Engine::GameObject* item = Engine::GameObject::Create<Engine::RectTransform>("Item");
        item->AddComponent<VadevFramework::UIOnHoverTap>();
        item->AddComponent<VadevFramework::UIOnHoverEvent>();
        Part(item, parts.poster)->AddComponent<Engine::RawImage>();
        Part(item, parts.texts + "/ratingText")->AddComponent<Engine::Text>()->SetText(ratingUnit);
        Part(item, parts.texts + "/nameText")->AddComponent<Engine::Text>();
        Part(item, parts.others + "/descriptionText")->AddComponent<Engine::Text>();
        Part(item, parts.stars)->AddComponent<Engine::Image>();
        // The stars are found by name, Star0 to Star4, and their backgrounds carry the same names
        // under another folder.
        for (int i = 0; i < 5; ++i) {
            Part(item, parts.stars + "/Star" + std::to_string(i))->AddComponent<Engine::Image>();
            if (!parts.starsBg.empty())
                Part(item, parts.starsBg + "/Star" + std::to_string(i))->AddComponent<Engine::Image>();
        }
        // The render comes last, when the parts and the components on them are already in place
        // for it to find.
        return item->AddComponent<Render>();
    }
    // The defaults give a card with no rating and no poster, which is also how a test takes an
    // item's picture away.
    static std::shared_ptr<Card> MakeCard(const std::string& title, const std::string& rate = "",
                                          const std::string& poster = "") {
        auto card = std::make_shared<Card>();
        card->title = title;
        card->rate = rate;
        card->postImage = poster;
        return card;
    }
    std::string Url(const std::string& name) const { return m_Cloud->BaseUrl() + "/files/" + name; }
    // Copies the fills in the order of Stars(), so the whole row can be compared with one expected
    // list.
    static std::vector<float> Fills(const CardItemRender& render) {
        std::vector<float> fills;
        for (const auto& star : render.Stars()) fills.push_back(star->fillAmount());
        return fills;
    }
    static std::string LastToast() { return VadevFramework::Container::Resolve<IToastModel>()->Content(); }
    // The arguments are compared as dumped JSON, so one text argument reads as an array holding
    // one quoted text.
    std::vector<std::string> JavaCalls(const std::string& method) const {
        std::vector<std::string> calls;
        for (const auto& call : m_Side.Calls())
            if (call.member == method) calls.push_back(call.args.dump());
        return calls;
    }

    Platform::AndroidSide m_Side;
    NimboTest::TempFolder m_Data;
    // Held by pointer because it is made in SetUp, after the folder has its files, and dropped in
    // TearDown before the simulated Android side stops.
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    NimboTest::LogCapture m_Log;
};

// Ten points fill five stars, so a point is half a star. In the expected rows 8.5 gives nine
// halves, 7.4 gives seven, and 0.3 still gives one. Text that is not wholly a number counts as no
// rating: "8.5x" is not read as 8.5, while the blanks around " 9 " are dropped.
TEST_F(CardItemRenderTest, TheRatingIsShownAsTextAndStars) {
    struct Case {
        std::string rate;
        std::string text;
        std::vector<float> stars;
        bool starsShown;
    };
    const Case cases[] = {
        {"0", "", {0.5f, 0, 0, 0, 0}, false},     {"", "", {0.5f, 0, 0, 0, 0}, false},
        {"x", "", {0.5f, 0, 0, 0, 0}, false},     {"8.5x", "", {0.5f, 0, 0, 0, 0}, false},
        {"0.3", "0.3", {0.5f, 0, 0, 0, 0}, true}, {"10", "10", {1, 1, 1, 1, 1}, true},
        {"8.5", "8.5", {1, 1, 1, 1, 0.5f}, true}, {" 9 ", "9", {1, 1, 1, 1, 0.5f}, true},
        {"7.4", "7.4", {1, 1, 1, 0.5f, 0}, true},
    };
    auto* carousel = Make<CardAItemRender>(kCarouselItem);
    auto* row = Make<CardBItemRender>(kRowItem, "分");
    // The same two items take the nine ratings in turn, so a state left by one row would show in
    // the next: the stars hidden for "8.5x" must return for "0.3", and the unit must not pile up
    // on the label.
    for (const Case& c : cases) {
        carousel->SetData(MakeCard("t", c.rate));
        row->SetData(MakeCard("t", c.rate));
        EXPECT_EQ(carousel->RatingText()->text(), c.text) << c.rate;
        // The unit belongs to the number, so with no rating the label is empty and does not show
        // the unit alone.
        EXPECT_EQ(row->RatingText()->text(), c.text.empty() ? "" : c.text + "分")
            << c.rate << ": the label's unit follows";
        EXPECT_EQ(Fills(*carousel), c.stars) << c.rate;
        EXPECT_EQ(Fills(*row), c.stars) << c.rate;
        // Hiding is checked on the stars and their backgrounds alike, since a background left
        // active would show five empty stars for a card without a rating.
        for (const auto* list : {&carousel->Stars(), &carousel->StarsBg()})
            for (const auto& image : *list) EXPECT_EQ(image->gameObject()->activeSelf(), c.starsShown) << c.rate;
    }
}

TEST_F(CardItemRenderTest, TitlesAndSubtitlesAreCutToEachRendersLimits) {
    // The limit counts the kept characters only: 15 fit unchanged, while 16 become the first 15
    // plus three dots, so the shown text can be 18 long.
    EXPECT_EQ(CardItemRender::FormatText("Fifteen chars!!", 15), "Fifteen chars!!");
    EXPECT_EQ(CardItemRender::FormatText("Sixteen chars!!!", 15), "Sixteen chars!!···");
    // The title has 18 characters of three UTF-8 bytes each. Cut by bytes, a limit of 15 would
    // leave only five of them.
    EXPECT_EQ(CardItemRender::FormatText("流浪地球二号影片特别版本完整收藏版本", 15),
              "流浪地球二号影片特别版本完整收···")
        << "characters, not bytes";
    EXPECT_EQ(CardItemRender::FormatText("any length at all", CardItemRender::kWhole), "any length at all");

    struct Case {
        CardItemRender* render;
        std::string title;
        std::string subTitle;
        std::string shownTitle;
        std::string shownSubTitle;
    };
    const std::string long40(40, 'a');
    // The rows pin each render's limits for title and subtitle: 15 and 25 for CardA, 12 and 14 for
    // CardB, and the whole title with 10 for CardC. CardA is tried both at its limits and one past
    // them.
    const Case cases[] = {
        {Make<CardAItemRender>(kCarouselItem), std::string(15, 'a'), std::string(25, 's'), std::string(15, 'a'),
         std::string(25, 's')},
        {Make<CardAItemRender>(kCarouselItem), std::string(16, 'a'), std::string(26, 's'), std::string(15, 'a') + "···",
         std::string(25, 's') + "···"},
        {Make<CardBItemRender>(kRowItem), std::string(13, 'a'), std::string(15, 's'), std::string(12, 'a') + "···",
         std::string(14, 's') + "···"},
        {Make<CardCItemRender>(kRowItem), long40, std::string(11, 's'), long40, std::string(10, 's') + "···"},
    };
    for (const Case& c : cases) {
        auto card = MakeCard(c.title);
        card->subTitle = c.subTitle;
        c.render->SetData(card);
        EXPECT_EQ(c.render->NameText()->text(), c.shownTitle);
        EXPECT_EQ(c.render->DescriptionText()->text(), c.shownSubTitle);
    }
}

// A pooled item bound to another card before its poster arrived keeps the
// picture of the card it now holds, not the late one.
TEST_F(CardItemRenderTest, ALatePosterDoesNotLandOnAnItemBoundToAnotherCard) {
    auto* reused = Make<CardBItemRender>(kRowItem);
    // Asks for the same poster and keeps its card. Once its picture is there, the missing one on
    // the other item is no longer just a download still under way.
    auto* witness = Make<CardBItemRender>(kRowItem);
    reused->SetData(MakeCard("first", "", Url("one.png")));
    witness->SetData(MakeCard("first", "", Url("one.png")));
    // Bound again before any frame has run, so the first card's poster is still outstanding.
    reused->SetData(MakeCard("second"));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return witness->BgImage()->texture() != nullptr; }));
    // A few more frames give a late delivery to the reused item the chance to happen before the
    // check.
    RunFrames(3);
    EXPECT_EQ(reused->BgImage()->texture(), nullptr);
    EXPECT_EQ(reused->NameText()->text(), "second");

    // The other half of the rule: a poster that did land goes away as soon as the item is bound to
    // a card without one, with no frame run in between.
    reused->SetData(MakeCard("third", "", Url("two.png")));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return reused->BgImage()->texture() != nullptr; }));
    reused->SetData(MakeCard("fourth"));
    EXPECT_EQ(reused->BgImage()->texture(), nullptr) << "a new binding takes the old poster away";
}

TEST_F(CardItemRenderTest, TheFirstCarouselsCardPutsItsDepthPictureIntoItsMaterial) {
    auto* render = Make<CardAItemRender>(kCarouselItem);
    auto material = std::make_shared<Engine::Material>("DepthZ");
    // The material is given before the card is bound, so it is there when the depth picture
    // arrives.
    render->SetMat(material);
    auto card = MakeCard("deep", "", Url("one.png"));
    card->deepImage = Url("two.png");
    render->SetData(card);
    // The two pictures are separate downloads and may land in different frames, so the wait needs
    // both.
    ASSERT_TRUE(NimboTest::RunFramesUntil(
        [&] { return render->BgImage()->texture() != nullptr && material->GetTexture("_DepTex") != nullptr; }));
    // Comparing shared pointers asks for the very same material object, so the depth picture set
    // on it is the one the poster is drawn with.
    EXPECT_EQ(render->BgImage()->material(), material);
}

// Source 1 is a deep link that needs the partner app, source 0 a page for the browser command, and
// source 2 opens nothing. The taps share one render, so the counts at the end cover all of them.
TEST_F(CardItemRenderTest, ATapOpensTheCardBySourceAndLogsADeepLink) {
    auto* render = Make<CardAItemRender>(kCarouselItem);
    auto card = MakeCard("Deep Field");
    card->source = 1;
    card->resourceUrl = "mgpvr://play?id=7";
    render->SetData(card);

    render->OnSimpleTap();
    EXPECT_EQ(LastToast(), "您还没有安装移动云VR，请到应用库安装") << "the partner app is not installed";
    EXPECT_TRUE(JavaCalls("openDeepLink").empty());

    // The package is installed between two taps without a new binding, so the render has to find
    // out at the tap whether the app is there.
    m_Side.ChangeDevice(
        [](Platform::AndroidDevice& device) { device.installedPackages.insert(CardOpening::kPartnerPackage); });
    render->OnSimpleTap();
    EXPECT_EQ(JavaCalls("openDeepLink"), (std::vector<std::string>{R"(["mgpvr://play?id=7"])"}));
    EXPECT_TRUE(m_Log.Contains("CardOpening.Open: deep link \"mgpvr://play?id=7\""));

    // The bound card is edited in place with no second SetData, so the tap must read the shared
    // card as it is at that moment.
    card->source = 0;
    card->resourceUrl = "https://cinema.example/7";
    render->OnSimpleTap();
    EXPECT_EQ(CardCommand::Ran(), (std::vector<std::string>{"https://cinema.example/7,Cinema"}));
    // The browser count and the deep link count both stay at one from the earlier taps, which
    // shows that this tap took neither way.
    card->source = 2;
    render->OnSimpleTap();
    EXPECT_EQ(CardCommand::Ran().size(), 1u) << "another source opens nothing";
    EXPECT_EQ(JavaCalls("openDeepLink").size(), 1u);
}

}  // namespace
}  // namespace Nimbo
