#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/commands/UseType.h"

namespace Engine {
class RawImage;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// One web window bound to a native web view: its address, page state and
// the page's callbacks, the picture and the input it passes to the page.
// The callbacks are slots read and written through the reference each
// accessor returns; an empty slot is skipped. Main thread only.
class IWebBrowserModel {
public:
    using UrlCallback = std::function<void(const std::string& url)>;
    using FlagCallback = std::function<void(bool flag)>;
    using Notice = std::function<void()>;

    virtual ~IWebBrowserModel() = default;

    // The address to load; none for a blank window.
    virtual const std::optional<std::string>& OriURL() const = 0;
    virtual void SetOriURL(std::optional<std::string> url) = 0;
    virtual const std::shared_ptr<Engine::Texture2D>& Texture() const = 0;
    virtual Engine::RawImage* Raw() const = 0;
    virtual void SetRaw(Engine::RawImage* raw) = 0;
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual UseType GetUseType() const = 0;
    virtual void SetUseType(UseType useType) = 0;
    virtual bool IsShowNavFav() const = 0;
    virtual void SetIsShowNavFav(bool show) = 0;

    virtual UrlCallback& OnPageStarted() = 0;
    virtual UrlCallback& OnPageFinished() = 0;
    virtual UrlCallback& OnUrlChange() = 0;
    virtual Notice& OnReceivedIcon() = 0;
    virtual UrlCallback& OnReceivedTitle() = 0;
    virtual FlagCallback& OnCanGoBack() = 0;
    virtual FlagCallback& OnCanGoForward() = 0;
    virtual FlagCallback& OnShowCustomView() = 0;

    virtual const std::optional<std::string>& CurrentUrl() const = 0;
    virtual void SetCurrentUrl(std::optional<std::string> url) = 0;
    virtual const std::optional<std::string>& CurrentIconPath() const = 0;
    virtual void SetCurrentIconPath(std::optional<std::string> path) = 0;
    virtual const std::string& CurrentName() const = 0;
    virtual void SetCurrentName(std::string name) = 0;

    virtual void Update() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void LoadUrl() = 0;
    virtual void CloseWindow() = 0;
    virtual int UpdateTexture() = 0;
    virtual void SendBackEvent() = 0;
    virtual void SendForwardEvent() = 0;
    virtual void SendRefresh() = 0;
    virtual std::string GetBitMap() = 0;
    virtual int GetBitMapWidth() = 0;
    virtual int GetBitMapHeight() = 0;
    virtual void StartWebScroll(bool flag) = 0;
    virtual void StopWebScroll() = 0;
    virtual void SendWindowMessage(float xRatio, float yRatio, int action, int xPoi, int yPoi) = 0;
    virtual void TapEvent(float xRatio, float yRatio) = 0;
};

}  // namespace Nimbo
