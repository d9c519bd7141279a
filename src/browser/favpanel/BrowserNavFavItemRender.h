#pragma once

#include <memory>

#include "browser/favourites/FavIconBox.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/services/IBrowserFavModel.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// One row of the favourites panel, on a pooled row of its list (parts
// "Root/IconBg/Icon", "Root/TitleText", "Root/UrlText", the open button
// "Root/EnterBtn" and the delete button "Root/DeleteBtn", always shown;
// the sprite table of the row or the nearest one above it): the
// favourite's icon (the sprite "DefaultIcon" in a 24 x 30 box until the
// file's picture arrives for the record still bound, then 30 high in
// proportion), title and address. The open button closes the panel, then
// opens the site in the current window; the delete button removes the
// favourite and tells the lists and the navigation bar. Main thread only.
class BrowserNavFavItemRender : public Engine::MonoBehaviour {
public:
    static constexpr float kIconHeight = 30;
    static constexpr float kDefaultIconWidth = 24;

    // Finds the parts and binds the buttons; once.
    void Init();
    void OnRenderer(std::shared_ptr<BrowserFavData> data);
    void OnSimpleTap();
    void Delete();

    const std::shared_ptr<BrowserFavData>& Data() const { return m_Data; }

private:
    void SetDefaultIcon();
    void RefreshUI();
    void SetIcon();
    // The title text (SetName would hide the component's name setter).
    void SetNameText();
    void SetUrl();

    bool m_Init = false;
    std::shared_ptr<IBrowserFavModel> m_FavModel;
    FavIconBox m_IconBox{kIconHeight};
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Url;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_DeleteBtn;
    Engine::Ref<VadevFramework::SpriteTable> m_Table;
    std::shared_ptr<BrowserFavData> m_Data;
};

}  // namespace Nimbo
