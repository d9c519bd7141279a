/*
 * Fills one pooled row from a favourite and ties its two buttons to the shared favourite actions.
 * OnRenderer is the way in for each binding: it prepares the row once, keeps the record, resets
 * the row to its bare look and then fills in what the record has. The icon comes later and is
 * checked against the record kept at that time. The buttons read the same field, so they act on
 * the record bound when they are tapped.
 */
#include "browser/favpanel/BrowserNavFavItemRender.h"

#include "browser/favourites/FavouriteActions.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/GameObject.h"
#include "framework/core/Container.h"

namespace Nimbo {
namespace {

template <class T>
Engine::Ref<T> NavFavRowPart(Engine::Transform* root, const char* path) {
    // A path the template lacks gives an empty reference, and the row then works without that
    // part.
    Engine::Transform* child = root->Find(path);
    return Engine::Ref<T>(child ? child->gameObject()->GetComponent<T>() : nullptr);
}

void SetRowText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* label = text.Get()) label->SetText(value);
}

}  // namespace

void BrowserNavFavItemRender::Init() {
    // OnRenderer calls this on each binding; the flag keeps the lookups and button bindings to the
    // first one.
    if (m_Init) return;
    m_Init = true;
    m_FavModel = VadevFramework::Container::Resolve<IBrowserFavModel>();
    Engine::Transform* root = transform();
    m_IconBox.SetParts(NavFavRowPart<Engine::RawImage>(root, "Root/IconBg/Icon").Get(),
                       NavFavRowPart<Engine::RectTransform>(root, "Root/IconBg/Icon").Get());
    m_Name = NavFavRowPart<Engine::Text>(root, "Root/TitleText");
    m_Url = NavFavRowPart<Engine::Text>(root, "Root/UrlText");
    m_Btn = NavFavRowPart<VadevFramework::UIOnHoverTap>(root, "Root/EnterBtn");
    m_DeleteBtn = NavFavRowPart<VadevFramework::UIOnHoverTap>(root, "Root/DeleteBtn");
    // Live copies of a row carry no sprites of their own: the list holds the table.
    m_Table = Engine::Ref<VadevFramework::SpriteTable>(GetComponentInParent<VadevFramework::SpriteTable>());
    // Both buttons hold a reference to the row and look it up at the tap, so a tap after the row
    // is gone does nothing.
    if (VadevFramework::UIOnHoverTap* button = m_Btn.Get())
        button->SetTapEvent([self = Engine::Ref<BrowserNavFavItemRender>(this)] {
            if (BrowserNavFavItemRender* row = self.Get()) row->OnSimpleTap();
        });
    if (VadevFramework::UIOnHoverTap* button = m_DeleteBtn.Get())
        button->SetTapEvent([self = Engine::Ref<BrowserNavFavItemRender>(this)] {
            if (BrowserNavFavItemRender* row = self.Get()) row->Delete();
        });
}

void BrowserNavFavItemRender::OnRenderer(std::shared_ptr<BrowserFavData> data) {
    Init();
    m_Data = std::move(data);
    // The reset must come before the fill: a record without an icon path loads nothing, and an
    // empty name or address writes nothing, so the row would keep the previous record's.
    SetDefaultIcon();
    SetRowText(m_Name, std::string());
    SetRowText(m_Url, std::string());
    RefreshUI();
}

void BrowserNavFavItemRender::SetDefaultIcon() {
    // Without the table or the sprite the picture is cleared, but the box still gets its default
    // size.
    const auto sprite = m_Table ? m_Table->Get("DefaultIcon") : nullptr;
    m_IconBox.Show(sprite ? std::dynamic_pointer_cast<Engine::Texture2D>(sprite->texture()) : nullptr,
                   {kDefaultIconWidth, kIconHeight});
}

void BrowserNavFavItemRender::RefreshUI() {
    SetIcon();
    SetNameText();
    SetUrl();
}

void BrowserNavFavItemRender::SetIcon() {
    if (!m_Data) return;
    // Records are compared by pointer. If the row goes from A to B while A's file loads, the
    // answer for A finds B bound and is dropped. The captured pointer keeps A alive, so no other
    // record can take its address meanwhile.
    m_IconBox.Load(m_Data->iconpath, [self = Engine::Ref<BrowserNavFavItemRender>(this), record = m_Data] {
        const BrowserNavFavItemRender* row = self.Get();
        return row && row->m_Data == record;
    });
}

void BrowserNavFavItemRender::SetNameText() {
    if (m_Data && !m_Data->name.empty()) SetRowText(m_Name, m_Data->name);
}

void BrowserNavFavItemRender::SetUrl() {
    if (m_Data && !m_Data->url.empty()) SetRowText(m_Url, m_Data->url);
}

void BrowserNavFavItemRender::OnSimpleTap() {
    if (!m_Data) return;
    const auto window = FavouriteActions::PointCurrentWindowAt(*m_Data);
    // With no window open the panel stays as it is.
    if (!window) return;
    FavouriteActions::CloseNavFav(*window);
    FavouriteActions::OpenWeb(*window);
}

void BrowserNavFavItemRender::Delete() { FavouriteActions::Delete(m_FavModel.get(), m_Data); }

}  // namespace Nimbo
