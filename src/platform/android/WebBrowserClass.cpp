#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ImageConversion.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/rendering/NativeTextures.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/WindowPicture.h"

namespace Platform {
namespace {

constexpr const char* kWebBrowserClass = "com.quorvel.glass.lucento.WebBrowser";
// The page's texture as the phone renders it, and the quarter-size picture drawn into it.
constexpr int kPageWidth = 1920;
constexpr int kPageHeight = 1080;
constexpr int kPagePictureDivisor = 4;
constexpr int kIconSide = 16;
// Native texture ids of the web views, apart from the windows' (0x57000 on).
constexpr std::intptr_t kFirstWebTexture = 0x5B000;

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        const std::uint32_t group = (std::uint32_t{bytes[at]} << 16) |
                                    (left > 1 ? std::uint32_t{bytes[at + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{bytes[at + 2]} : 0);
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        text += left > 2 ? kDigits[group & 63] : '=';
    }
    return text;
}

// The host of an address, its title on the simulated phone.
std::string HostOf(const std::string& url) {
    std::size_t from = url.find("://");
    from = from == std::string::npos ? 0 : from + 3;
    const std::size_t to = url.find_first_of("/?#", from);
    return url.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// One web view on the phone: its history, the callback proxy, the native
// texture its pictures go to, and the thread that reports each load.
class WebBrowserInstance : public JavaInstance {
public:
    WebBrowserInstance() : JavaInstance(kWebBrowserClass) {}
    ~WebBrowserInstance() override { Join(); }
    WebBrowserInstance(const WebBrowserInstance&) = delete;
    WebBrowserInstance& operator=(const WebBrowserInstance&) = delete;

    void Join() {
        if (m_Reporter.joinable()) m_Reporter.join();
    }

    // Shows history[index] and reports the load from a thread of its own, as
    // the phone's web view does: started, title, icon, back and forward, finished.
    void Show(std::size_t index) {
        Join();
        current = index;
        const std::string url = history[index];
        m_Reporter = std::thread([proxy = callback, url, back = index > 0, forward = index + 1 < history.size()] {
            if (!proxy) return;
            try {
                proxy->Invoke("onPageStarted", {JavaValue(url)});
                proxy->Invoke("onProgressChanged", {JavaValue(std::int32_t{10})});
                proxy->Invoke("onReceivedTitle", {JavaValue(HostOf(url))});
                proxy->Invoke("onReceivedIcon", {});
                proxy->Invoke("onCanGoBack", {JavaValue(back)});
                proxy->Invoke("onCanGoForward", {JavaValue(forward)});
                proxy->Invoke("onProgressChanged", {JavaValue(std::int32_t{100})});
                proxy->Invoke("onPageFinished", {JavaValue(url)});
            } catch (const std::exception& error) {
                Engine::Debug::LogWarning(std::string("WebBrowser: the web view callback failed: ") + error.what());
            }
        });
    }

    std::shared_ptr<JavaProxy> callback;
    std::vector<std::string> history;
    std::size_t current = 0;
    std::string windowId;
    std::intptr_t texture = 0;
    std::string drawn;  // the address the texture shows

private:
    std::thread m_Reporter;
};

WebBrowserInstance& WebView(JavaInstance& self) { return static_cast<WebBrowserInstance&>(self); }

JavaClassDef::InstanceMethod Ignored(std::string method) {
    return [method = std::move(method)](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        return JavaValue();
    };
}

JavaClassDef::InstanceMethod Answer(std::string method, std::int32_t value) {
    return [method = std::move(method), value](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        return JavaValue(value);
    };
}

// The next picture of a page: its title and address on the address's own ground.
std::int32_t DrawPage(WebBrowserInstance& web) {
    static std::atomic<std::intptr_t> s_NextTexture = kFirstWebTexture;
    if (web.history.empty()) return 0;
    const std::string& url = web.history[web.current];
    if (web.texture == 0) web.texture = s_NextTexture++;
    if (web.drawn != url) {
        const int width = kPageWidth / kPagePictureDivisor, height = kPageHeight / kPagePictureDivisor;
        const auto pixels = WindowPicture::DrawLines(url, {HostOf(url), url}, width, height);
        Engine::NativeTextures::Hand(web.texture, width, height, Engine::TextureFormat::RGB565, pixels);
        web.drawn = url;
    }
    return static_cast<std::int32_t>(web.texture);
}

// The page's icon: a small square in the address's colour, as PNG.
std::string IconOf(const WebBrowserInstance& web) {
    const std::string url = web.history.empty() ? std::string() : web.history[web.current];
    const std::uint16_t ground = WindowPicture::Ground(url);
    Engine::Texture2D icon(kIconSide, kIconSide);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kIconSide) * kIconSide * 4);
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        pixels[at] = static_cast<std::uint8_t>((ground >> 11) << 3);
        pixels[at + 1] = static_cast<std::uint8_t>(((ground >> 5) & 63) << 2);
        pixels[at + 2] = static_cast<std::uint8_t>((ground & 31) << 3);
        pixels[at + 3] = 255;
    }
    if (!icon.LoadRawTextureData(pixels)) return {};
    return Base64(Engine::ImageConversion::EncodeToPNG(icon));
}

}  // namespace

void WaitWebBrowserReports(const std::shared_ptr<JavaInstance>& object) {
    if (auto* web = dynamic_cast<WebBrowserInstance*>(object.get())) web->Join();
}

// The phone's web view for one web window: made without arguments, given
// its IWebViewCallback with setWebCallback; loadUrl(url, windowId) shows the
// address and reports the load on a thread of its own (onPageStarted,
// onProgressChanged, onReceivedTitle with the address's host,
// onReceivedIcon, onCanGoBack, onCanGoForward, onPageFinished);
// sendBackEvent, sendForwardEvent and sendRefresh move in its history and
// report the same way. updateTexture draws the page's host and address into
// the view's native texture and answers its id (0 before a load); the page
// is getWidth x getHeight; getBitMap is the icon, a 16 x 16 PNG in Base64.
// The input calls (TouchEvent, clickEvent, the scroll calls) and
// onPause/onResume are taken as they come; closeWindow lets the texture go.
// The ids of the views with a page open are AndroidDevice::openWebViews.
JavaClassDef DefineWebBrowser(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef def;
    def.name = kWebBrowserClass;
    def.constructor = [](const JavaArgs& args) {
        JavaArgsAs<>(args, "WebBrowser.<init>");
        return std::make_shared<WebBrowserInstance>();
    };
    auto& methods = def.methods;
    methods["setWebCallback"] = [](JavaInstance& self, const JavaArgs& args) {
        WebView(self).callback = JavaArgAs<std::shared_ptr<JavaProxy>>(args, "setWebCallback");
        return JavaValue();
    };
    methods["loadUrl"] = [core](JavaInstance& self, const JavaArgs& args) {
        const auto loaded = JavaArgsAs<std::string, std::string>(args, "loadUrl");
        const std::string& url = std::get<0>(loaded);
        const std::string& windowId = std::get<1>(loaded);
        WebBrowserInstance& web = WebView(self);
        core->WithDevice([&](AndroidDevice& device) {
            std::erase(device.openWebViews, web.windowId);
            device.openWebViews.push_back(windowId);
        });
        web.windowId = windowId;
        if (!web.history.empty()) web.history.resize(web.current + 1);
        web.history.push_back(url);
        web.Show(web.history.size() - 1);
        return JavaValue();
    };
    methods["sendBackEvent"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "sendBackEvent");
        WebBrowserInstance& web = WebView(self);
        if (web.current > 0) web.Show(web.current - 1);
        return JavaValue();
    };
    methods["sendForwardEvent"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "sendForwardEvent");
        WebBrowserInstance& web = WebView(self);
        if (web.current + 1 < web.history.size()) web.Show(web.current + 1);
        return JavaValue();
    };
    methods["sendRefresh"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "sendRefresh");
        WebBrowserInstance& web = WebView(self);
        if (!web.history.empty()) web.Show(web.current);
        return JavaValue();
    };
    methods["closeWindow"] = [core](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "closeWindow");
        WebBrowserInstance& web = WebView(self);
        web.Join();
        if (!web.history.empty())
            core->WithDevice([&](AndroidDevice& device) { std::erase(device.openWebViews, web.windowId); });
        if (web.texture != 0) Engine::NativeTextures::Remove(web.texture);
        web.texture = 0;
        web.drawn.clear();
        web.history.clear();
        web.current = 0;
        return JavaValue();
    };
    methods["updateTexture"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "updateTexture");
        return JavaValue(DrawPage(WebView(self)));
    };
    methods["getWidth"] = Answer("getWidth", kPageWidth);
    methods["getHeight"] = Answer("getHeight", kPageHeight);
    methods["getBitMap"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "getBitMap");
        return JavaValue(IconOf(WebView(self)));
    };
    methods["getBitMapWidth"] = Answer("getBitMapWidth", kIconSide);
    methods["getBitMapHeight"] = Answer("getBitMapHeight", kIconSide);
    methods["startWebScroll"] = [](JavaInstance&, const JavaArgs& args) {
        (void)JavaArgAs<bool>(args, "startWebScroll");
        return JavaValue();
    };
    methods["TouchEvent"] = [](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<float, float, std::int32_t, std::int32_t, std::int32_t>(args, "TouchEvent");
        return JavaValue();
    };
    methods["clickEvent"] = [](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<float, float>(args, "clickEvent");
        return JavaValue();
    };
    for (const char* method : {"stopWebScroll", "onPause", "onResume"}) methods[method] = Ignored(method);
    return def;
}

}  // namespace Platform
