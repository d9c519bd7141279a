/*
 * Ties one window model to the web view through events and page callbacks. Showing registers the
 * listeners and the callbacks; ChangeCurWebModel then adds or drops the group of listeners that
 * belongs to the current window. Reaching or leaving an edge starts and stops the page's
 * scrolling, with isEdge as the switch and isScroll as the record of a running scroll. Hiding
 * drops the listeners first, and then CloseWindow closes the page, blackens the picture and clears
 * the callbacks.
 */
#include "browser/web/WebBrowserPresenter.h"

#include <exception>

#include "browser/web/WebBrowserNode.h"
#include "engine/assets/Material.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Debug.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::PointerRayEventID;
using VadevFramework::ViewEventID;

constexpr int kFlat = 1;

// The method is a template argument, so registering and unregistering name it the same way.
// UnRegister gets a newly built handler, so removal rests on two handlers for the same method and
// presenter counting as equal.
template <void (WebBrowserPresenter::*M)(int, const Engine::ObjectArray&)>
OnEvent Handler(WebBrowserPresenter* presenter) {
    return OnEvent::Bind<M>(presenter);
}

// The four edge events with their handlers (leaving the floor ends the scroll as leaving the ceiling does).
struct EdgeRow {
    ViewEventID id;
    OnEvent (*handler)(WebBrowserPresenter*);
};
// RegisterReach and UnRegisterReach both walk this table, so a row added here is registered and
// removed alike.
constexpr EdgeRow kEdgeRows[] = {
    {ViewEventID::OnReachCeiling, &Handler<&WebBrowserPresenter::OnReachCeiling>},
    {ViewEventID::OnLeaveCeiling, &Handler<&WebBrowserPresenter::OnLeaveCeiling>},
    {ViewEventID::OnReachFloor, &Handler<&WebBrowserPresenter::OnReachFloor>},
    {ViewEventID::OnLeaveFloor, &Handler<&WebBrowserPresenter::OnLeaveCeiling>},
};

// ChangeBrowserMode is overloaded; the cast picks the overload that takes an event, which
// Handler's template argument would otherwise have to name.
OnEvent ModeHandler(WebBrowserPresenter* presenter) {
    using Mode = void (WebBrowserPresenter::*)(int, const Engine::ObjectArray&);
    return OnEvent::Bind<static_cast<Mode>(&WebBrowserPresenter::ChangeBrowserMode)>(presenter);
}

void Send(ViewEventID id, const Engine::ObjectArray& param) { EventSystemManager::Instance().Send(id, param); }

// Null covers both an empty list and a first value that holds no string, so the caller needs one
// test.
const std::string* TextOf(const Engine::ObjectArray& param) {
    return param.empty() ? nullptr : param[0].As<std::string>();
}

}  // namespace

void WebBrowserPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_ListModel);
    PresenterBase::DeclareAutoBuild(fields);
}

// Only std::exception and its subclasses are caught. The edge handlers change isScroll before
// calling this, so a failed StartWebScroll still leaves isScroll true until a leave event or
// OpenEdgeDetection resets it.
void WebBrowserPresenter::Guarded(const char* where, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("WebBrowserPresenter.") + where + ": the web view failed: " + error.what());
    }
}

// Asks the list on every call, so the result follows the list's first window, which need not be
// m_Model. Use OwnRaw for this view's own element.
Engine::RawImage* WebBrowserPresenter::Raw() const {
    const auto current = m_ListModel ? m_ListModel->PickFirst() : nullptr;
    return current ? current->Raw() : nullptr;
}

Engine::RawImage* WebBrowserPresenter::OwnRaw() const { return m_View ? m_View->Raw() : nullptr; }

// The window is picked once and kept: a later change at the head of the list does not rebind the
// presenter, unless OnShowStart finds a Cinema window there.
void WebBrowserPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (m_ListModel) m_Model = m_ListModel->PickFirst();
}

void WebBrowserPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Listeners.Register(ViewEventID::ChangeCurWebModel, Handler<&WebBrowserPresenter::ChangeCurWebModel>(this));
    // Sent after its own listener is registered, so that this presenter also hears the
    // announcement and takes on the current window's listeners.
    Send(ViewEventID::ChangeCurWebModel, {Engine::Value::FromObject(m_Model)});
    m_Listeners.Register(AndroidEventID::Change3Dof, Handler<&WebBrowserPresenter::On3DofChange>(this));
    RegisterReach();
    SetAction();
    const auto last = m_ListModel ? m_ListModel->PickFirst() : nullptr;
    if (last && last->GetUseType() == UseType::Cinema) m_Model = last;
    if (m_Model && m_View) m_Model->SetRaw(m_View->Raw());
    ChangeBrowserMode(kFlat);
    // Each show starts with edge detection on, whatever an earlier OpenEdgeDetection left behind.
    isEdge = true;
}

void WebBrowserPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    auto& bus = EventSystemManager::Instance();
    // Takes back the {true} that RegisterReach sends while 3DoF is off.
    bus.Send(PointerRayEventID::OnHidePointer, {false});
    bus.Send(PointerRayEventID::OnShowRay, {true});
    m_Listeners.UnRegister(AndroidEventID::Change3Dof, Handler<&WebBrowserPresenter::On3DofChange>(this));
    m_Listeners.UnRegister(ViewEventID::ChangeCurWebModel, Handler<&WebBrowserPresenter::ChangeCurWebModel>(this));
    UnRegisterReach();
    UnRegisterCurrent();
    if (m_View && m_View->Node()) m_View->Node()->UnRegisterBack();
    CloseWindow();
}

// ---- The current window

void WebBrowserPresenter::RegisterCurrent() {
    m_Listeners.Register(ViewEventID::OnOpenWeb, Handler<&WebBrowserPresenter::OnOpenWeb>(this));
    m_Listeners.Register(AndroidEventID::CloseWeb, Handler<&WebBrowserPresenter::OnCloseWeb>(this));
    m_Listeners.Register(ViewEventID::ChangeBrowserMode, ModeHandler(this));
    m_Listeners.Register(ViewEventID::OpenEdgeDetection, Handler<&WebBrowserPresenter::OpenEdgeDetection>(this));
}

// ChangeCurWebModel and OnHideStart call this without checking whether the window was current, so
// UnRegister has to accept handlers that are not registered.
void WebBrowserPresenter::UnRegisterCurrent() {
    m_Listeners.UnRegister(ViewEventID::OnOpenWeb, Handler<&WebBrowserPresenter::OnOpenWeb>(this));
    m_Listeners.UnRegister(AndroidEventID::CloseWeb, Handler<&WebBrowserPresenter::OnCloseWeb>(this));
    m_Listeners.UnRegister(ViewEventID::ChangeBrowserMode, ModeHandler(this));
    m_Listeners.UnRegister(ViewEventID::OpenEdgeDetection, Handler<&WebBrowserPresenter::OpenEdgeDetection>(this));
}

void WebBrowserPresenter::ChangeCurWebModel(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const auto model = param[0].AsObject<IWebBrowserModel>();
    WebBrowserNode* node = m_View ? m_View->Node() : nullptr;
    // Windows are matched by ID, not by pointer. With m_Model's ID "a", a model with ID "b" drops
    // the listeners, and so does a value that is no model; only an empty list changes nothing.
    if (model && m_Model && model->ID() == m_Model->ID()) {
        RegisterCurrent();
        if (node) {
            node->UnRegisterBack();
            node->RegisterBack();
        }
        return;
    }
    UnRegisterCurrent();
    if (node) node->UnRegisterBack();
}

void WebBrowserPresenter::OnOpenWeb(int, const Engine::ObjectArray&) {
    if (m_View && m_View->Node()) m_View->Node()->OpenWindow(m_Model);
}

void WebBrowserPresenter::OnCloseWeb(int, const Engine::ObjectArray& param) {
    const std::string* id = TextOf(param);
    if (!id || !m_Model || *id != m_Model->ID()) return;
    try {
        // A Cinema window leaves by popping the UI manager; its URL is not cleared here and
        // neither event below is sent.
        if (m_Model->GetUseType() == UseType::Cinema) {
            VadevFramework::UIManager::Instance().Pop();
            return;
        }
        // If this throws, both events below are skipped, so a close is announced only after the
        // model has taken the empty URL.
        m_Model->SetCurrentUrl(std::nullopt);
        Send(ViewEventID::CloseWebBrowser, {*id});
        Send(ViewEventID::OnUrlChange, {*id, nullptr});
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
    }
}

void WebBrowserPresenter::ChangeBrowserMode(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    if (const int* mode = param[0].As<int>()) ChangeBrowserMode(*mode);
}

// The mode goes to the material unchecked, as a float: 2 becomes 2.0 in "_Type". It is set on this
// view's own element, whose material the view copied at creation, so other views keep their mode.
void WebBrowserPresenter::ChangeBrowserMode(int mode) {
    Engine::RawImage* raw = OwnRaw();
    if (!raw || !raw->material()) return;
    raw->material()->SetFloat(kType, static_cast<float>(mode));
    raw->SetMaterialDirty();
}

void WebBrowserPresenter::OpenEdgeDetection(int, const Engine::ObjectArray& param) {
    if (param.empty()) return;
    const bool* on = param[0].As<bool>();
    if (!on) return;
    isEdge = *on;
    // A scroll running when detection goes off would never see its leave.
    if (!isEdge && isScroll) {
        isScroll = false;
        if (m_Model) Guarded("StopWebScroll", [this] { m_Model->StopWebScroll(); });
    }
}

// ---- Edge scrolling

void WebBrowserPresenter::On3DofChange(int, const Engine::ObjectArray&) { RegisterReach(); }

// Called on show and again at each 3DoF change, so the edge handlers follow the setting: removed
// while 3DoF is on, registered while it is off.
void WebBrowserPresenter::RegisterReach() {
    if (VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable()) {
        UnRegisterReach();
        return;
    }
    for (const EdgeRow& row : kEdgeRows) m_Listeners.Register(row.id, row.handler(this));
    EventSystemManager::Instance().Send(PointerRayEventID::OnHidePointer, {true});
}

void WebBrowserPresenter::UnRegisterReach() {
    for (const EdgeRow& row : kEdgeRows) m_Listeners.UnRegister(row.id, row.handler(this));
}

void WebBrowserPresenter::OnReachCeiling(int, const Engine::ObjectArray&) {
    // One scroll runs at a time: after the ceiling is reached, further reach events, from the
    // floor too, are ignored until a leave event clears isScroll.
    if (!isEdge || isScroll || !m_Model) return;
    isScroll = true;
    Guarded("StartWebScroll", [this] { m_Model->StartWebScroll(true); });
}

void WebBrowserPresenter::OnReachFloor(int, const Engine::ObjectArray&) {
    if (!isEdge || isScroll || !m_Model) return;
    isScroll = true;
    Guarded("StartWebScroll", [this] { m_Model->StartWebScroll(false); });
}

// Serves both edges through kEdgeRows. It does not test isScroll, so the model can be told to stop
// when no scroll is running.
void WebBrowserPresenter::OnLeaveCeiling(int, const Engine::ObjectArray&) {
    if (!isEdge) return;
    isScroll = false;
    if (m_Model) Guarded("StopWebScroll", [this] { m_Model->StopWebScroll(); });
}

// ---- The page's reports

void WebBrowserPresenter::SetAction() {
    if (!m_Model) return;
    // The callbacks are stored in the model and refer back to it by plain reference. Capturing the
    // shared pointer instead would make the model own itself and never be freed. None of them
    // captures the presenter.
    IWebBrowserModel& model = *m_Model;
    auto id = [&model] { return model.ID(); };
    // The line is kept as a bare pointer, so pass string literals only. For the address "x", the
    // first use logs "OnPageStarted:x" and sends OnUrlChange with the ID, read at that moment, and
    // "x".
    auto url = [id](const char* line) {
        return [id, line](const std::string& address) {
            Engine::Debug::Log(line + address);
            Send(ViewEventID::OnUrlChange, {id(), address});
        };
    };
    auto flag = [id](ViewEventID event) { return [id, event](bool value) { Send(event, {id(), value}); }; };
    model.OnPageStarted() = url("OnPageStarted:");
    model.OnPageFinished() = url("OnPageFinished:");
    model.OnUrlChange() = url("OnUrlChange:");
    model.OnReceivedIcon() = [id] {
        Engine::Debug::Log("OnReceivedIcon");
        Send(ViewEventID::OnReceivedIcon, {id()});
    };
    model.OnReceivedTitle() = [](const std::string& title) {
        Engine::Debug::Log("OnReceivedTitle:" + title);
        Send(ViewEventID::OnReceivedTitle, {title});
    };
    model.OnCanGoBack() = flag(ViewEventID::OnCanGoBack);
    model.OnCanGoForward() = flag(ViewEventID::OnCanGoForward);
    model.OnShowCustomView() = flag(ViewEventID::OnBrowserFullscreen);
}

// The model can outlive this view's showing, so its callbacks are emptied to stop it from sending
// events for a hidden window.
void WebBrowserPresenter::RemoveAction() {
    if (!m_Model) return;
    m_Model->OnPageStarted() = nullptr;
    m_Model->OnPageFinished() = nullptr;
    m_Model->OnUrlChange() = nullptr;
    m_Model->OnReceivedIcon() = nullptr;
    m_Model->OnReceivedTitle() = nullptr;
    m_Model->OnCanGoBack() = nullptr;
    m_Model->OnCanGoForward() = nullptr;
    m_Model->OnShowCustomView() = nullptr;
}

// ---- Closing

void WebBrowserPresenter::CloseWindow() {
    // The node must close first: while open it puts the model's picture on the element every
    // frame, which would cover the black one set by Clear.
    if (m_View && m_View->Node()) m_View->Node()->CloseWindow();
    Clear();
}

void WebBrowserPresenter::Clear() {
    Default();
    RemoveAction();
    // m_Model still holds the window afterwards, so the object outlives its place in the list.
    if (m_Model && m_Model->GetUseType() == UseType::Cinema && m_ListModel) m_ListModel->RemoveWebModel(m_Model);
}

void WebBrowserPresenter::Default() {
    Engine::RawImage* raw = OwnRaw();
    VadevFramework::SpriteTable* table = m_View ? m_View->Table() : nullptr;
    if (!raw || !table) return;
    const std::shared_ptr<Engine::Sprite> black = table->Get(kBlackBG);
    // A table without the black sprite clears the texture; without a table the element keeps its
    // last picture.
    raw->SetTexture(black ? black->texture() : nullptr);
}

}  // namespace Nimbo
