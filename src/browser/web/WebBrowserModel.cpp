/*
 * Turns a typed or stored address into a checked load on a Java web view, and the view's callbacks
 * and GL texture into state the main thread can read. LoadUrl checks the address, hooks up the
 * listener through Init, resets the page state and then calls Java. Reports come back through the
 * listener, which decodes them on the calling thread and queues the rest. Clear drops the Java
 * object with the cached state, and the next call through NativeWindow makes a new object.
 */
#include "browser/web/WebBrowserModel.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "platform/java/JavaClassDef.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Nimbo {
namespace {

// The cast is needed because std::isspace is undefined for negative values, which non-ASCII bytes
// have where char is signed.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The scheme the text starts with ("javascript" of "javascript:…"), or ""
// when it starts with a host (a port after the colon counts as a host's).
std::string SchemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    const std::string head = url.substr(0, colon);
    const bool schemeChars =
        std::isalpha(static_cast<unsigned char>(head[0])) && std::all_of(head.begin(), head.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        });
    if (!schemeChars) return {};
    const std::size_t portEnd = url.find_first_of("/?#", colon + 1);
    const std::string port =
        url.substr(colon + 1, portEnd == std::string::npos ? std::string::npos : portEnd - colon - 1);
    // Digits alone between the colon and the first '/', '?' or '#' mark a port: "localhost:8080/a"
    // gives "8080" and so no scheme, while "javascript:f()" gives "f()" and keeps its scheme.
    const bool isPort = url.compare(colon, 3, "://") != 0 && !port.empty() &&
                        std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
    return isPort ? std::string() : Lower(head);
}

}  // namespace

// ---- The page's reports, from the web view's threads

WebBrowserModel::WebMessageListener::WebMessageListener(WebBrowserModel* model)
    : Platform::JavaProxy(kCallbackInterface), m_Model(model), m_Life(model->m_Life.Watch()) {}

// Runs on the web view's thread, so it touches no model state: it decodes the argument and queues
// a lambda. The lambda copies the model pointer and the lifetime watcher, and so does not need the
// listener, which Clear may have released by then.
Platform::JavaValue WebBrowserModel::WebMessageListener::Invoke(const std::string& methodName,
                                                                const Platform::JavaArgs& args) {
    using Text = void (WebBrowserModel::*)(const std::string&);
    auto queueText = [&](Text report) {
        Platform::MainThreadDispatcher::Enqueue(
            [model = m_Model, life = m_Life, report, text = Platform::JavaArgAs<std::string>(args, methodName)] {
                // The model may be destroyed between queueing and running, so the watcher is
                // tested before the raw pointer is used.
                if (!life.expired()) (model->*report)(text);
            });
    };
    using Slot = FlagCallback& (WebBrowserModel::*)();
    auto queueFlag = [&](Slot slot) {
        Platform::MainThreadDispatcher::Enqueue(
            [model = m_Model, life = m_Life, slot, flag = Platform::JavaArgAs<bool>(args, methodName)] {
                if (life.expired()) return;
                // The slot is looked up when the queued call runs, so a callback replaced or
                // emptied after the report arrived is respected.
                if (FlagCallback& callback = (model->*slot)()) callback(flag);
            });
    };
    if (methodName == "onPageStarted")
        queueText(&WebBrowserModel::OnPageStartedReport);
    else if (methodName == "onPageFinished")
        queueText(&WebBrowserModel::OnPageFinishedReport);
    else if (methodName == "onUrlChanged")
        queueText(&WebBrowserModel::OnUrlChangedReport);
    else if (methodName == "onReceivedTitle")
        queueText(&WebBrowserModel::OnTitleReport);
    else if (methodName == "onCanGoBack")
        queueFlag(&WebBrowserModel::OnCanGoBack);
    else if (methodName == "onCanGoForward")
        queueFlag(&WebBrowserModel::OnCanGoForward);
    else if (methodName == "onShowCustomView")
        queueFlag(&WebBrowserModel::OnShowCustomView);
    else if (methodName == "onReceivedIcon") {
        Platform::JavaArgsAs<>(args, methodName);
        Platform::MainThreadDispatcher::Enqueue([model = m_Model, life = m_Life] {
            if (!life.expired() && model->m_OnReceivedIcon) model->m_OnReceivedIcon();
        });
    } else if (methodName == "onProgressChanged")
        (void)Platform::JavaArgAs<std::int32_t>(args, methodName);
    else
        return JavaProxy::Invoke(methodName, args);
    // Handled reports have no result, so Java gets an empty value; unknown names have already gone
    // to the base proxy.
    return {};
}

// The callback runs before the address is stored, so a handler that reads CurrentUrl still sees
// the address held before this report and can compare the two. The other reports below keep the
// same order.
void WebBrowserModel::OnPageStartedReport(const std::string& url) {
    if (m_OnPageStarted) m_OnPageStarted(url);
    m_CurrentUrl = url;
}

void WebBrowserModel::OnPageFinishedReport(const std::string& url) {
    if (m_OnPageFinished) m_OnPageFinished(url);
    m_CurrentUrl = url;
}

void WebBrowserModel::OnUrlChangedReport(const std::string& url) {
    if (m_OnUrlChange) m_OnUrlChange(url);
    m_CurrentUrl = url;
}

void WebBrowserModel::OnTitleReport(const std::string& title) {
    if (m_OnReceivedTitle) m_OnReceivedTitle(title);
    m_CurrentName = title;
}

// ---- The web view

const Platform::JavaObject& WebBrowserModel::NativeWindow() {
    if (m_WebObj.IsNull()) m_WebObj = Platform::JavaObject::New(kWebBrowserClass);
    return m_WebObj;
}

// LoadUrl calls this on each load; the flag keeps it to one listener per web view until Clear
// resets it.
void WebBrowserModel::Init() {
    if (m_Init) return;
    m_Init = true;
    m_Callback = std::make_shared<WebMessageListener>(this);
    SetCallback();
}

void WebBrowserModel::SetCallback() {
    NativeWindow().Call("setWebCallback", std::static_pointer_cast<Platform::JavaProxy>(m_Callback));
}

std::optional<std::string> WebBrowserModel::SafeUrl(const std::string& url) {
    const auto first = std::find_if_not(url.begin(), url.end(), IsBlank);
    // base() of the reverse search points just past the last non-blank character. For a blank text
    // first is the end and last is the beginning, so the test below returns none.
    const auto last = std::find_if_not(url.rbegin(), url.rend(), IsBlank).base();
    if (first >= last) return std::nullopt;
    const std::string trimmed(first, last);
    const std::string scheme = SchemeOf(trimmed);
    if (scheme.empty()) return "https://" + trimmed;
    if (scheme == "http" || scheme == "https") return trimmed;
    return std::nullopt;
}

void WebBrowserModel::LoadUrl() {
    const std::optional<std::string> url = SafeUrl(m_OriUrl.value_or(""));
    if (!url) {
        // A missing or blank address just means a blank window and is skipped silently; only a
        // text with something in it is logged as refused.
        if (m_OriUrl && std::any_of(m_OriUrl->begin(), m_OriUrl->end(), [](char c) { return !IsBlank(c); }))
            Engine::Debug::LogWarning("WebBrowserModel.LoadUrl: refused the address \"" + *m_OriUrl +
                                      "\": only http and https pages are opened");
        return;
    }
    m_OriUrl = url;
    // Comes after the check, so a refused address creates no web view here, and before loadUrl, so
    // the listener is in place for the page's first reports.
    Init();
    // The last page's icon and title go before the new load starts, so they are not taken for the
    // new page's.
    m_CurrentIconPath = std::string();
    m_CurrentName.clear();
    m_CurrentUrl = m_OriUrl;
    NativeWindow().Call("loadUrl", *m_OriUrl, m_Id);
}

void WebBrowserModel::CloseWindow() {
    // Java is told first, because Clear drops the object; in the other order NativeWindow would
    // make a new web view only to close it.
    NativeWindow().Call("closeWindow");
    Clear();
}

void WebBrowserModel::Clear() {
    m_Init = false;
    m_Callback = nullptr;
    m_WebObj = Platform::JavaObject();
    m_OnReceivedIcon = nullptr;
    m_OnReceivedTitle = nullptr;
    m_OnCanGoBack = nullptr;
    m_OnCanGoForward = nullptr;
    m_CurrentIconPath = std::string();
    m_CurrentName.clear();
    m_CurrentUrl = std::string();
    m_Texture = nullptr;
    m_TextureId = 0;
    // Zero marks the size as unknown, so the next web view is asked for its own.
    m_Width = 0;
    m_Height = 0;
}

int WebBrowserModel::UpdateTexture() { return NativeWindow().Call<std::int32_t>("updateTexture"); }

void WebBrowserModel::Update() {
    m_TextureId = UpdateTexture();
    // An ID of 0 means there is no picture; with no texture here, WebBrowserNode shows its default
    // one.
    if (m_TextureId == 0) {
        m_Texture = nullptr;
        return;
    }
    const int width = Width();
    const int height = Height();
    auto texture = Engine::Texture2D::CreateExternalTexture(width, height, Engine::TextureFormat::RGB565, false, false,
                                                            static_cast<std::intptr_t>(m_TextureId));
    if (texture) {
        texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
        texture->SetFilterMode(Engine::FilterMode::Bilinear);
    }
    m_Texture = std::move(texture);  // the last frame's texture goes with it
}

int WebBrowserModel::Width() {
    // A zero answer is not kept and is asked for again on the next call; a non-zero one stays
    // until Clear. Height works the same way.
    if (m_Width == 0) m_Width = GetWidth();
    return m_Width;
}

int WebBrowserModel::Height() {
    if (m_Height == 0) m_Height = GetHeight();
    return m_Height;
}

int WebBrowserModel::GetWidth() { return NativeWindow().Call<std::int32_t>("getWidth"); }
int WebBrowserModel::GetHeight() { return NativeWindow().Call<std::int32_t>("getHeight"); }

// A null Java string is returned as an empty text.
std::string WebBrowserModel::GetBitMap() { return NativeWindow().Call<Platform::JavaString>("getBitMap").value_or(""); }
int WebBrowserModel::GetBitMapWidth() { return NativeWindow().Call<std::int32_t>("getBitMapWidth"); }
int WebBrowserModel::GetBitMapHeight() { return NativeWindow().Call<std::int32_t>("getBitMapHeight"); }

// The ratios are shares of the page measured from its top left corner, while xPoi and yPoi are the
// touch's own position in whole numbers, as WebBrowserNode passes them.
void WebBrowserModel::SendWindowMessage(float xRatio, float yRatio, int action, int xPoi, int yPoi) {
    NativeWindow().Call("TouchEvent", xRatio, yRatio, action, xPoi, yPoi);
}

void WebBrowserModel::TapEvent(float xRatio, float yRatio) { NativeWindow().Call("clickEvent", xRatio, yRatio); }

}  // namespace Nimbo
