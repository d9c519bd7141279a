#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/rendering/NativeTextures.h"
#include "platform/android/AndroidSide.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/java/JavaClassDef.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace Platform {
namespace {

// The web view's callback, keeping each report with its argument (on the report thread).
class WebReports : public JavaProxy {
public:
    WebReports() : JavaProxy("com.quorvel.glass.lucento.IWebViewCallback") {}
    JavaValue Invoke(const std::string& methodName, const JavaArgs& args) override {
        std::lock_guard guard(lock);
        reports.push_back(methodName + (args.empty() ? "" : " " + args[0].ToJson().dump()));
        return {};
    }
    std::mutex lock;
    std::vector<std::string> reports;
};

class WebBrowserClassTest : public testing::Test {
protected:
    void SetUp() override { m_Side.Start(); }
    void TearDown() override {
        m_Side.Stop();
        Engine::NativeTextures::Reset();
    }
    AndroidSide m_Side;
};

// A load is reported from the web view's own thread in the order a page
// loads; back and forward follow the history; the page has a picture only
// once loaded; its icon is a real PNG; the open page's window id is known
// to the phone until the view closes.
TEST_F(WebBrowserClassTest, LoadsReportInOrderAndTheViewKeepsItsPictureIconAndId) {
    auto reports = std::make_shared<WebReports>();
    JavaObject web = JavaObject::New("com.quorvel.glass.lucento.WebBrowser");
    web.Call("setWebCallback", std::static_pointer_cast<JavaProxy>(reports));
    EXPECT_EQ(web.Call<std::int32_t>("updateTexture"), 0);
    web.Call("loadUrl", std::string("https://a.example/x"), std::string("w-1"));
    web.Call("loadUrl", std::string("https://b.example/"), std::string("w-1"));
    web.Call("sendBackEvent");
    WaitWebBrowserReports(web.Instance());
    const std::vector<std::string> page = {R"(onPageStarted "https://a.example/x")",
                                           "onProgressChanged 10",
                                           R"(onReceivedTitle "a.example")",
                                           "onReceivedIcon",
                                           "onCanGoBack false",
                                           "onCanGoForward false",
                                           "onProgressChanged 100",
                                           R"(onPageFinished "https://a.example/x")"};
    std::lock_guard guard(reports->lock);
    ASSERT_EQ(reports->reports.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(reports->reports.begin(), reports->reports.begin() + 8), page);
    EXPECT_EQ(reports->reports[12], "onCanGoBack true");
    EXPECT_EQ(reports->reports[16], R"(onPageStarted "https://a.example/x")");
    EXPECT_EQ(reports->reports[21], "onCanGoForward true");

    EXPECT_NE(web.Call<std::int32_t>("updateTexture"), 0);
    EXPECT_EQ(web.Call<std::int32_t>("getWidth"), 1920);
    EXPECT_EQ(web.Call<std::int32_t>("getHeight"), 1080);
    const std::string icon = web.Call<JavaString>("getBitMap").value_or("");
    EXPECT_TRUE(icon.starts_with("iVBORw0KGgo")) << "Base64 of the PNG signature: " << icon.substr(0, 16);
    EXPECT_EQ(web.Call<std::int32_t>("getBitMapWidth"), 16);
    EXPECT_EQ(m_Side.Device().openWebViews, std::vector<std::string>{"w-1"});
    web.Call("closeWindow");
    EXPECT_TRUE(m_Side.Device().openWebViews.empty());
    EXPECT_EQ(web.Call<std::int32_t>("updateTexture"), 0);
}

}  // namespace
}  // namespace Platform
