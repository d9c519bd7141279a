/*
 * A tile is set up once by Init and then bound again by OnRenderer whenever its pooled row is
 * given a favourite. The handlers are attached only once and read m_Data when they run, so a
 * reused row acts on the favourite it shows now and not on the one it showed first. They hold an
 * Engine::Ref to the tile and do nothing when it no longer resolves. Opening and deleting go
 * through FavouriteActions, while the long press keeps its own state, which is dropped when the
 * tile is disabled or destroyed.
 */
#include "browser/favourites/BrowserFavItemRender.h"

#include "browser/favourites/FavouriteActions.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"

namespace Nimbo {
namespace {

using VadevFramework::ViewEventID;

constexpr int kHideFavDeleteBtn = static_cast<int>(ViewEventID::HideFavDeleteBtn);

template <class T>
Engine::Ref<T> FavItemPart(Engine::Transform* root, const char* path) {
    // An empty path means the row itself. A missing child or component gives an empty Ref, so an
    // optional part such as the delete button needs no separate case.
    Engine::Transform* child = path[0] ? root->Find(path) : root;
    return Engine::Ref<T>(child ? child->gameObject()->GetComponent<T>() : nullptr);
}

}  // namespace

BrowserFavItemRender::BrowserFavItemRender() : m_LongPress(nullptr, kHideFavDeleteBtn) {}

void BrowserFavItemRender::Init() {
    // OnRenderer calls this on every binding; without the guard, each reuse of the row would add
    // the hover actions once more.
    if (m_Init) return;
    m_Init = true;
    m_FavModel = VadevFramework::Container::Resolve<IBrowserFavModel>();
    Engine::Transform* root = transform();
    m_IconBox.SetParts(FavItemPart<Engine::RawImage>(root, "BG/Icon").Get(),
                       FavItemPart<Engine::RectTransform>(root, "BG/Icon").Get());
    m_Name = FavItemPart<Engine::Text>(root, "BG/TitleText");
    // Live copies of a row carry no sprites of their own: the list holds the table.
    m_Table = Engine::Ref<VadevFramework::SpriteTable>(GetComponentInParent<VadevFramework::SpriteTable>());
    m_Btn = FavItemPart<VadevFramework::UIOnHoverTap>(root, "");
    m_DeleteBtn = FavItemPart<VadevFramework::UIOnHoverTap>(root, "DeleteBtnBG");
    m_hoverEvent = FavItemPart<VadevFramework::UIOnHoverEvent>(root, "");
    if (VadevFramework::UIOnHoverTap* button = m_DeleteBtn.Get())
        button->SetTapEvent([self = Engine::Ref<BrowserFavItemRender>(this)] {
            if (BrowserFavItemRender* item = self.Get()) item->Delete();
        });
    if (VadevFramework::UIOnHoverEvent* hover = m_hoverEvent.Get())
        hover->AddAction(
            [self = Engine::Ref<BrowserFavItemRender>(this)] {
                if (BrowserFavItemRender* item = self.Get()) item->OnPointerEnter();
            },
            [self = Engine::Ref<BrowserFavItemRender>(this)] {
                if (BrowserFavItemRender* item = self.Get()) item->OnPointerExit();
            });
    m_LongPress.SetTile(gameObject());
    m_LongPress.Bind(
        m_DeleteBtn ? m_DeleteBtn->gameObject() : nullptr, m_Btn.Get(),
        [self = Engine::Ref<BrowserFavItemRender>(this)] {
            if (BrowserFavItemRender* item = self.Get()) item->OnSimpleTap();
        },
        [] { return true; });
    BindTap();
}

void BrowserFavItemRender::BindTap() {
    if (VadevFramework::UIOnHoverTap* button = m_Btn.Get())
        button->SetTapEvent([self = Engine::Ref<BrowserFavItemRender>(this)] {
            if (BrowserFavItemRender* item = self.Get()) item->OnSimpleTap();
        });
}

void BrowserFavItemRender::OnRenderer(std::shared_ptr<BrowserFavData> data) {
    Init();
    m_Data = std::move(data);
    // The row may still show its previous favourite, so icon and name are reset before the new
    // ones are applied. The new picture may come later or not at all, and SetNameText leaves the
    // text alone when the record has no name.
    SetDefaultIcon();
    if (Engine::Text* name = m_Name.Get()) name->SetText(std::string());
    RefreshUI();
}

void BrowserFavItemRender::SetDefaultIcon() {
    // A missing table or sprite, or a texture that is not a Texture2D, ends in a null texture,
    // which is handed to the icon box as it is.
    const auto sprite = m_Table ? m_Table->Get("DefaultIcon") : nullptr;
    const auto texture = sprite ? std::dynamic_pointer_cast<Engine::Texture2D>(sprite->texture()) : nullptr;
    m_IconBox.Show(texture, FavIconBox::BoxOf(texture.get(), kIconHeight));
}

void BrowserFavItemRender::RefreshUI() {
    SetIcon();
    SetNameText();
}

void BrowserFavItemRender::SetIcon() {
    if (!m_Data) return;
    // The row can be bound to another favourite while the picture loads, so the check compares the
    // record captured here with the one bound when it runs. If loading starts for A and the row
    // then moves to B, the check for A returns false. Holding the record also keeps its address
    // from being reused, so equal pointers do mean the same favourite.
    m_IconBox.Load(m_Data->iconpath, [self = Engine::Ref<BrowserFavItemRender>(this), record = m_Data] {
        const BrowserFavItemRender* item = self.Get();
        return item && item->m_Data == record;
    });
}

void BrowserFavItemRender::SetNameText() {
    if (m_Data && !m_Data->name.empty())
        if (Engine::Text* name = m_Name.Get()) name->SetText(m_Data->name);
}

void BrowserFavItemRender::OnSimpleTap() {
    if (!m_Data) return;
    // The current window has to point at the site before it is asked to open it; when no window
    // comes back, the tap does nothing and the panel stays as it is.
    const auto window = FavouriteActions::PointCurrentWindowAt(*m_Data);
    if (!window) return;
    FavouriteActions::OpenWeb(*window);
    FavouriteActions::CloseNavFav(*window);
}

void BrowserFavItemRender::Delete() { FavouriteActions::Delete(m_FavModel.get(), m_Data); }

void BrowserFavItemRender::OnPointerEnter() { m_LongPress.PointerEnter(); }

void BrowserFavItemRender::OnPointerExit() { m_LongPress.PointerExit(); }

// A row going back to the pool is not destroyed, so a press in progress has to be ended here too,
// or it could carry over to the next favourite.
void BrowserFavItemRender::OnDisable() { m_LongPress.Disable(); }

void BrowserFavItemRender::OnDestroy() { m_LongPress.Disable(); }

}  // namespace Nimbo
