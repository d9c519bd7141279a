#pragma once

#include <memory>

#include "browser/favourites/FavIconBox.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/services/IBrowserFavModel.h"
#include "ui/hover/TileLongPress.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// One tile of the favourites page, on a pooled row of its list (parts
// "BG/Icon", "BG/TitleText", the optional delete button "DeleteBtnBG", the
// tap button and hover events on the row, the sprite table of the row or
// the nearest one above it): the favourite's
// icon (the sprite "DefaultIcon" until the file's picture arrives for the
// record still bound) and name. A tap opens the site in the current window
// and closes the window's favourites panel; a long press while the ray is
// on the tile offers the delete button (hide event
// ViewEventID::HideFavDeleteBtn), whose tap removes the favourite and tells
// the lists (OnRefreshFav) and the navigation bar (OnDelectFav). Main
// thread only.
class BrowserFavItemRender : public Engine::MonoBehaviour {
public:
    static constexpr float kIconHeight = 128;

    BrowserFavItemRender();
    // Finds the parts and binds the taps; once.
    void Init();
    void OnRenderer(std::shared_ptr<BrowserFavData> data);
    void OnSimpleTap();
    void Delete();
    void OnPointerEnter();
    void OnPointerExit();

    const std::shared_ptr<BrowserFavData>& Data() const { return m_Data; }
    VadevFramework::TileLongPress& LongPress() { return m_LongPress; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetDefaultIcon();
    void RefreshUI();
    void SetIcon();
    // The title text (SetName would hide the component's name setter).
    void SetNameText();
    void BindTap();

    bool m_Init = false;
    std::shared_ptr<IBrowserFavModel> m_FavModel;
    FavIconBox m_IconBox{kIconHeight};
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<VadevFramework::SpriteTable> m_Table;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_DeleteBtn;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_hoverEvent;
    std::shared_ptr<BrowserFavData> m_Data;
    VadevFramework::TileLongPress m_LongPress;
};

}  // namespace Nimbo
