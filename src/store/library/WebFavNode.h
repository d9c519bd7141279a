#pragma once

#include <memory>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/services/IBrowserFavModel.h"
#include "store/library/TileIcon.h"
#include "ui/hover/TileLongPress.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// The app library grid's tile of a home web favourite (children "Icon",
// "Text" and the optional delete button "DeleteBtnBG", its tap button on
// the tile): the favourite's localised name and its icon file; a tap opens
// the page in a new browser window (the command factory's "Browser"; without
// one the tap does nothing); a long press offers the delete button (hide
// event ViewEventID::HideDeleteBtn), whose tap sends ViewEventID::
// DeleteHomeFav with the record and the tile (VadevFramework::TileLongPress::TileRef): the
// grid unpins the page and removes the tile. Pooled by the grid and rebound
// with SetData; a recycled tile shows no delete button. Main thread only.
class WebFavNode : public Engine::MonoBehaviour,
                   public Engine::IPointerEnterHandler,
                   public Engine::IPointerExitHandler {
public:
    WebFavNode();
    void SetData(std::shared_ptr<BrowserFavData> data);
    const std::shared_ptr<BrowserFavData>& Data() const { return appModel; }
    void OnBtnClick();
    void Delete();
    VadevFramework::TileLongPress& LongPress() { return m_LongPress; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    static void RegistComponentType();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshUI();
    void BindTap();

    TileIcon m_Image;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_DeleteBtn;
    std::shared_ptr<BrowserFavData> appModel;
    VadevFramework::TileLongPress m_LongPress;
};

}  // namespace Nimbo
