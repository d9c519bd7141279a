#include "browser/web/WebBrowserModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/BrowserTest.h"
#include "engine/assets/Texture2D.h"
#include "support/LogCapture.h"

namespace NimboTest {
namespace {

using Nimbo::WebBrowserModel;
using Platform::JavaValue;

class WebBrowserModelTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        model = std::make_shared<WebBrowserModel>();
        model->SetID("id-1");
    }

    // Every slot filled, each noting its call with the stored address or title as it is then.
    void FillSlots() {
        auto url = [this](const char* name) {
            return [this, name](const std::string& address) {
                seen.push_back(std::string(name) + "(" + address + ") at " + model->CurrentUrl().value_or("none"));
            };
        };
        auto flag = [this](const char* name) {
            return [this, name](bool value) {
                seen.push_back(std::string(name) + "(" + (value ? "true" : "false") + ")");
            };
        };
        model->OnPageStarted() = url("Started");
        model->OnPageFinished() = url("Finished");
        model->OnUrlChange() = url("UrlChange");
        model->OnReceivedIcon() = [this] { seen.push_back("Icon"); };
        model->OnReceivedTitle() = [this](const std::string& title) {
            seen.push_back("Title(" + title + ") at \"" + model->CurrentName() + "\"");
        };
        model->OnCanGoBack() = flag("Back");
        model->OnCanGoForward() = flag("Forward");
        model->OnShowCustomView() = flag("Fullscreen");
    }

    std::shared_ptr<WebBrowserModel> model;
    std::vector<std::string> seen;
};

// A load binds the web view once, hands it the proxy, loads under the
// window's id; its reports reach the slots on the main thread in the order
// the phone made them, each before the address or title it brings is stored.
TEST_F(WebBrowserModelTest, LoadReportsReachTheSlotsInOrderBeforeTheStoredText) {
    FillSlots();
    model->SetOriURL("https://example.com/a");
    model->LoadUrl();
    const std::vector<std::string> calls = WebCalls(true);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "new");
    EXPECT_EQ(calls[1].substr(0, 14), "setWebCallback");
    EXPECT_EQ(calls[2], R"(loadUrl ["https://example.com/a","id-1"])");
    EXPECT_TRUE(seen.empty()) << "nothing runs before the main thread takes the reports";
    Deliver(model);
    EXPECT_EQ(seen, (std::vector<std::string>{"Started(https://example.com/a) at https://example.com/a",
                                              "Title(example.com) at \"\"", "Icon", "Back(false)", "Forward(false)",
                                              "Finished(https://example.com/a) at https://example.com/a"}));
    EXPECT_EQ(model->CurrentName(), "example.com");

    model->SetOriURL("https://example.org/b");
    model->LoadUrl();
    Deliver(model);
    seen.clear();
    model->SendBackEvent();
    Deliver(model);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Started(https://example.com/a) at https://example.org/b");
    EXPECT_EQ(seen[3], "Back(false)");
    EXPECT_EQ(seen[4], "Forward(true)");
    EXPECT_EQ(model->CurrentUrl(), "https://example.com/a");
}

// The slot is read when the main thread takes the report: one emptied in
// between is not called, and the address or title is stored all the same;
// an empty title is stored as such.
TEST_F(WebBrowserModelTest, ASlotEmptiedBeforeItsReportRunsIsSkippedAndTheTextStillStored) {
    FillSlots();
    model->SetCurrentName("Old title");
    WebBrowserModel::WebMessageListener listener(model.get());
    for (const char* method : {"onCanGoBack", "onCanGoForward", "onShowCustomView"})
        listener.Invoke(method, {JavaValue(true)});
    listener.Invoke("onReceivedIcon", {});
    listener.Invoke("onReceivedTitle", {JavaValue("")});
    listener.Invoke("onUrlChanged", {JavaValue("https://example.com/moved")});
    listener.Invoke("onProgressChanged", {JavaValue(std::int32_t{50})});
    model->OnReceivedTitle() = nullptr;
    model->OnUrlChange() = nullptr;
    model->OnCanGoBack() = nullptr;
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Forward(true)", "Fullscreen(true)", "Icon"}));
    EXPECT_EQ(model->CurrentName(), "");
    EXPECT_EQ(model->CurrentUrl(), "https://example.com/moved");
}

// A report queued for a model that is gone by then does nothing.
TEST_F(WebBrowserModelTest, AReportForAModelGoneBeforeItRunsIsDropped) {
    auto listener = std::make_shared<WebBrowserModel::WebMessageListener>(model.get());
    listener->Invoke("onReceivedTitle", {JavaValue("late")});
    model.reset();
    RunFrames(1);  // under ASan a use of the freed model would show here
    SUCCEED();
}

// Each frame with a picture makes a new texture of the page's size, asked
// once per web view; an answer of 0 after a picture drops the texture; after
// a close the next load binds a new web view with its own proxy, and its
// size is asked again. A second load on the same view hands no second proxy.
TEST_F(WebBrowserModelTest, TexturesFollowThePicturesAndANewWebViewIsAskedItsSizeAgain) {
    model->SetOriURL("https://example.com/");
    model->LoadUrl();
    model->Update();
    const std::shared_ptr<Engine::Texture2D> first = model->Texture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 1920);
    EXPECT_EQ(first->height(), 1080);
    model->Update();
    EXPECT_TRUE(model->Texture());
    EXPECT_NE(model->Texture(), first) << "a new texture every frame with a picture";
    model->NativeWindow().Call("closeWindow");  // the phone lets the picture go
    model->Update();
    EXPECT_FALSE(model->Texture());
    EXPECT_EQ(WebCalls(), (std::vector<std::string>{"new", "setWebCallback", "loadUrl", "updateTexture", "getWidth",
                                                    "getHeight", "updateTexture", "closeWindow", "updateTexture"}));

    model->CloseWindow();
    EXPECT_FALSE(model->Texture());
    EXPECT_EQ(model->OriURL(), "https://example.com/");
    EXPECT_EQ(model->ID(), "id-1");
    model->LoadUrl();
    model->LoadUrl();
    model->Update();
    EXPECT_EQ(WebCalls(), (std::vector<std::string>{"closeWindow", "new", "setWebCallback", "loadUrl", "loadUrl",
                                                    "updateTexture", "getWidth", "getHeight"}));
}

// Closing keeps the window's address, id, use and the four page slots the
// navigation bar does not own, and clears the rest.
TEST_F(WebBrowserModelTest, ClosingKeepsTheWindowAndClearsThePage) {
    FillSlots();
    model->SetOriURL("https://example.com/");
    model->SetUseType(Nimbo::UseType::Cinema);
    model->SetIsShowNavFav(true);
    model->LoadUrl();
    Deliver(model);
    model->SetCurrentIconPath("1");
    model->CloseWindow();
    EXPECT_EQ(model->CurrentUrl(), "");
    EXPECT_EQ(model->CurrentName(), "");
    EXPECT_EQ(model->CurrentIconPath(), "");
    EXPECT_EQ(model->GetUseType(), Nimbo::UseType::Cinema);
    EXPECT_TRUE(model->IsShowNavFav());
    EXPECT_TRUE(model->OnPageStarted() && model->OnPageFinished() && model->OnUrlChange() && model->OnShowCustomView());
    EXPECT_FALSE(model->OnReceivedIcon() || model->OnReceivedTitle() || model->OnCanGoBack() ||
                 model->OnCanGoForward());
}

// A window without id loads under "".
TEST_F(WebBrowserModelTest, AWindowWithoutIdLoadsUnderAnEmptyId) {
    model->SetID("");
    model->SetOriURL("https://example.com/");
    model->LoadUrl();
    EXPECT_EQ(WebCalls(true).back(), R"(loadUrl ["https://example.com/",""])");
}

// Every address reaches the web view through LoadUrl: trimmed, a bare host
// as https, only http and https; other schemes are refused with a log line
// and nothing reaches the phone.
TEST_F(WebBrowserModelTest, OnlyHttpAndHttpsAddressesReachTheWebView) {
    struct Case {
        std::optional<std::string> typed;
        const char* loaded;  // null: nothing loaded
        bool logged;
    };
    const Case cases[] = {
        {"  https://example.com/x \n", "https://example.com/x", false},
        {"HTTP://Example.com", "HTTP://Example.com", false},
        {"example.com/path?q=1", "https://example.com/path?q=1", false},
        {"localhost:8080/p", "https://localhost:8080/p", false},
        {"javascript:alert(1)", nullptr, true},
        {"JavaScript:alert(1)", nullptr, true},
        {"file:///sdcard/secret.txt", nullptr, true},
        {"intent://scan/#Intent;scheme=zxing;end", nullptr, true},
        {"data:text/html,<script>x</script>", nullptr, true},
        {"content://media/external", nullptr, true},
        {"", nullptr, false},
        {" \t ", nullptr, false},
        {std::nullopt, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(none)"));
        LogCapture log;
        auto window = std::make_shared<WebBrowserModel>();
        window->SetID("w");
        window->SetOriURL(c.typed);
        window->LoadUrl();
        const std::vector<std::string> calls = WebCalls(true);
        if (c.loaded) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.back(), "loadUrl [\"" + std::string(c.loaded) + "\",\"w\"]");
            EXPECT_EQ(window->CurrentUrl(), c.loaded);
        } else {
            EXPECT_TRUE(calls.empty());
        }
        EXPECT_EQ(log.Contains("WebBrowserModel.LoadUrl: refused the address"), c.logged);
    }
}

}  // namespace
}  // namespace NimboTest
