#pragma once

#include <optional>
#include <string>

#include "browser/web/IWebBrowserModel.h"
#include "engine/base/LifetimeToken.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Object.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace Nimbo {

// One web window over the Java class com.quorvel.glass.lucento.WebBrowser,
// made on the first call that needs it and dropped on close, so the next
// load after a close binds a new web view. Each frame with a picture wraps
// a new external RGB565 texture around the view's GL texture. The page's
// reports arrive on the web view's threads at WebMessageListener, which
// only queues them on the main-thread dispatcher; there, in arrival order,
// the model reads the callback slot, calls it, then stores the address or
// title. LoadUrl is the one way an address reaches the web view: it loads
// only http and https addresses (trimmed, a bare host taken as https) and
// refuses every other scheme with a log line. Java exceptions reach the
// caller. Main thread only, but for the listener's Invoke.
class WebBrowserModel : public IWebBrowserModel {
public:
    static constexpr const char* kWebBrowserClass = "com.quorvel.glass.lucento.WebBrowser";
    static constexpr const char* kCallbackInterface = "com.quorvel.glass.lucento.IWebViewCallback";

    // The proxy of IWebViewCallback handed to the web view.
    class WebMessageListener : public Platform::JavaProxy {
    public:
        explicit WebMessageListener(WebBrowserModel* model);
        Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override;

    private:
        WebBrowserModel* const m_Model;
        const Engine::LifetimeToken::Watcher m_Life;
    };

    const std::optional<std::string>& OriURL() const override { return m_OriUrl; }
    void SetOriURL(std::optional<std::string> url) override { m_OriUrl = std::move(url); }
    const std::shared_ptr<Engine::Texture2D>& Texture() const override { return m_Texture; }
    Engine::RawImage* Raw() const override { return m_Raw.Get(); }
    void SetRaw(Engine::RawImage* raw) override { m_Raw = Engine::Ref<Engine::RawImage>(raw); }
    const std::string& ID() const override { return m_Id; }
    void SetID(std::string id) override { m_Id = std::move(id); }
    UseType GetUseType() const override { return m_UseType; }
    void SetUseType(UseType useType) override { m_UseType = useType; }
    bool IsShowNavFav() const override { return isShowNavFav; }
    void SetIsShowNavFav(bool show) override { isShowNavFav = show; }

    UrlCallback& OnPageStarted() override { return m_OnPageStarted; }
    UrlCallback& OnPageFinished() override { return m_OnPageFinished; }
    UrlCallback& OnUrlChange() override { return m_OnUrlChange; }
    Notice& OnReceivedIcon() override { return m_OnReceivedIcon; }
    UrlCallback& OnReceivedTitle() override { return m_OnReceivedTitle; }
    FlagCallback& OnCanGoBack() override { return m_OnCanGoBack; }
    FlagCallback& OnCanGoForward() override { return m_OnCanGoForward; }
    FlagCallback& OnShowCustomView() override { return m_OnShowCustomView; }

    const std::optional<std::string>& CurrentUrl() const override { return m_CurrentUrl; }
    void SetCurrentUrl(std::optional<std::string> url) override { m_CurrentUrl = std::move(url); }
    const std::optional<std::string>& CurrentIconPath() const override { return m_CurrentIconPath; }
    void SetCurrentIconPath(std::optional<std::string> path) override { m_CurrentIconPath = std::move(path); }
    const std::string& CurrentName() const override { return m_CurrentName; }
    void SetCurrentName(std::string name) override { m_CurrentName = std::move(name); }

    void Update() override;
    void onPause() override { NativeWindow().Call("onPause"); }
    void onResume() override { NativeWindow().Call("onResume"); }
    void LoadUrl() override;
    void CloseWindow() override;
    int UpdateTexture() override;
    void SendBackEvent() override { NativeWindow().Call("sendBackEvent"); }
    void SendForwardEvent() override { NativeWindow().Call("sendForwardEvent"); }
    void SendRefresh() override { NativeWindow().Call("sendRefresh"); }
    std::string GetBitMap() override;
    int GetBitMapWidth() override;
    int GetBitMapHeight() override;
    void StartWebScroll(bool flag) override { NativeWindow().Call("startWebScroll", flag); }
    void StopWebScroll() override { NativeWindow().Call("stopWebScroll"); }
    void SendWindowMessage(float xRatio, float yRatio, int action, int xPoi, int yPoi) override;
    void TapEvent(float xRatio, float yRatio) override;

    int Width();
    int Height();
    const Platform::JavaObject& NativeWindow();
    void Init();
    void SetCallback();
    void Clear();
    int GetWidth();
    int GetHeight();

    // The address the web view may load for a typed or stored one: trimmed,
    // http or https, a bare host given "https://"; none for an empty text
    // or another scheme.
    static std::optional<std::string> SafeUrl(const std::string& url);

private:
    // The main thread's half of a report: the slot as it is now, then the stored text.
    void OnPageStartedReport(const std::string& url);
    void OnPageFinishedReport(const std::string& url);
    void OnUrlChangedReport(const std::string& url);
    void OnTitleReport(const std::string& title);

    Platform::JavaObject m_WebObj;
    int m_TextureId = 0;
    std::shared_ptr<Engine::Texture2D> m_Texture;
    Engine::Ref<Engine::RawImage> m_Raw;
    std::optional<std::string> m_OriUrl;
    std::optional<std::string> m_CurrentUrl = std::string();
    std::string m_CurrentName;
    std::optional<std::string> m_CurrentIconPath = std::string();
    std::shared_ptr<WebMessageListener> m_Callback;
    std::string m_Id;
    bool m_Init = false;
    int m_Width = 0;
    int m_Height = 0;
    bool isShowNavFav = false;
    UseType m_UseType = UseType::None;
    UrlCallback m_OnPageStarted;
    UrlCallback m_OnPageFinished;
    UrlCallback m_OnUrlChange;
    Notice m_OnReceivedIcon;
    UrlCallback m_OnReceivedTitle;
    FlagCallback m_OnCanGoBack;
    FlagCallback m_OnCanGoForward;
    FlagCallback m_OnShowCustomView;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
