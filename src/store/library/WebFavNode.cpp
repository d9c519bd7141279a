/*
 * Binds a favourite's record to a tile and routes the tile's taps. Awake finds the parts and wires
 * the long press; SetData keeps the record and redraws name and icon. A tap turns the record's url
 * into a browser command, while the delete button only sends an event and leaves the removal to
 * its receiver.
 */
#include "store/library/WebFavNode.h"

#include "engine/core/ComponentTypes.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/commands/CommandFactory.h"
#include "store/library/TileParts.h"

namespace Nimbo {
namespace {

constexpr int kHideFavDeleteBtn = static_cast<int>(VadevFramework::ViewEventID::HideDeleteBtn);

}  // namespace

void WebFavNode::RegistComponentType() { Engine::ComponentTypes::Register<WebFavNode>("WebFavNode"); }

WebFavNode::WebFavNode() : m_LongPress(nullptr, kHideFavDeleteBtn) {}

void WebFavNode::Awake() {
    // The constructor passed a null tile. The long press needs the real one to recognise its own
    // hide event and keep its button up.
    m_LongPress.SetTile(gameObject());
    m_Image.SetImage(TilePart<Engine::Image>(transform(), "Icon").Get());
    m_Text = TilePart<Engine::Text>(transform(), "Text");
    m_Btn = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    m_DeleteBtn = TilePart<VadevFramework::UIOnHoverTap>(transform(), "DeleteBtnBG");
    // The handler sits on another component, so it holds a Ref and checks it instead of relying on
    // this node still being alive.
    if (VadevFramework::UIOnHoverTap* button = m_DeleteBtn.Get())
        button->m_TapEvent = [self = Engine::Ref<WebFavNode>(this)] {
            if (WebFavNode* node = self.Get()) node->Delete();
        };
    // The action passed here is what the long press puts back after hiding its button, so it must
    // stay the same as the one in BindTap. The last argument allows deletion for every favourite.
    m_LongPress.Bind(
        m_DeleteBtn ? m_DeleteBtn->gameObject() : nullptr, m_Btn.Get(),
        [self = Engine::Ref<WebFavNode>(this)] {
            if (WebFavNode* node = self.Get()) node->OnBtnClick();
        },
        [] { return true; });
}

// A tile disabled during a long press comes back with an empty tap handler, so it is set on each
// enable.
void WebFavNode::OnEnable() { BindTap(); }

void WebFavNode::BindTap() {
    if (VadevFramework::UIOnHoverTap* button = m_Btn.Get())
        button->m_TapEvent = [self = Engine::Ref<WebFavNode>(this)] {
            if (WebFavNode* node = self.Get()) node->OnBtnClick();
        };
}

void WebFavNode::OnDisable() { m_LongPress.Disable(); }

void WebFavNode::SetData(std::shared_ptr<BrowserFavData> data) {
    appModel = std::move(data);
    RefreshUI();
}

void WebFavNode::RefreshUI() {
    if (!appModel) return;
    if (Engine::Text* text = m_Text.Get()) text->SetText(VadevFramework::TDLanguageTable::Get(appModel->name));
    m_Image.Load(appModel->iconpath);  // an empty path clears the last record's icon and its pending load
}

void WebFavNode::OnBtnClick() {
    if (!appModel) return;
    if (auto command = CommandFactory().Create("Browser", appModel->url, UseType::WebBrowser)) command->Execute();
}

void WebFavNode::Delete() {
    VadevFramework::EventSystemManager::Instance().Send(
        VadevFramework::ViewEventID::DeleteHomeFav,
        {Engine::Value::FromObject(appModel), VadevFramework::TileLongPress::TileRef(gameObject())});
}

void WebFavNode::OnPointerEnter(Engine::PointerEventData&) { m_LongPress.PointerEnter(); }

void WebFavNode::OnPointerExit(Engine::PointerEventData&) { m_LongPress.PointerExit(); }

}  // namespace Nimbo
