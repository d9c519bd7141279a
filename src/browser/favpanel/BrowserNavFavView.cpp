/*
 * Finds the parts of the favourites panel by their template paths and leads its two buttons to the
 * presenter. The same path constants serve TemplatePaths and OnCreate, so the two cannot drift
 * apart.
 */
#include "browser/favpanel/BrowserNavFavView.h"

#include "engine/canvas/Text.h"
#include "framework/tables/TDLanguage.h"

namespace Nimbo {
namespace {

constexpr const char* kNavFavList = "PnlMain/BG/ListContainer/List";
constexpr const char* kNavFavBG = "PnlMain/BG";
constexpr const char* kNavFavSave = "PnlMain/BG/SaveBtn";
constexpr const char* kNavFavAddHome = "PnlMain/BG/AddHomeBtn";

}  // namespace

const std::vector<std::string>& BrowserNavFavView::TemplatePaths() {
    static const std::vector<std::string> paths{kNavFavList, kNavFavBG, kNavFavSave, kNavFavAddHome};
    return paths;
}

void BrowserNavFavView::OnCreate() {
    m_InfiList = FindPart<VadevFramework::LoopListView>(kNavFavList);
    // The swipe list and the hover events are two components of the same object, hence one path
    // for both.
    m_FingerSwipeList = FindPart<VadevFramework::SwipeList>(kNavFavBG);
    m_HoverEvent = FindPart<VadevFramework::UIOnHoverEvent>(kNavFavBG);
    m_SaveBtn = FindPart<VadevFramework::UIOnHoverTap>(kNavFavSave);
    m_AddHomeBtn = FindPart<VadevFramework::UIOnHoverTap>(kNavFavAddHome);
    // Binds one button and sets its label from the language table; a missing button or label is
    // passed over.
    auto bind = [this](const Engine::Ref<VadevFramework::UIOnHoverTap>& button,
                       void (IBrowserNavFavPresenter::*handler)(), const char* labelKey) {
        if (!button) return;
        // The presenter is looked up at the tap, not now, so the button may be bound before there
        // is one. The life token is tested first because `this` may be gone by then.
        button->SetTapEvent([this, handler, life = LifeToken()] {
            if (!life.expired() && m_Presenter) (m_Presenter.get()->*handler)();
        });
        if (Engine::Transform* label = button->transform()->Find("Text"))
            if (auto* text = label->gameObject()->GetComponent<Engine::Text>())
                text->SetText(VadevFramework::TDLanguageTable::Get(labelKey));
    };
    bind(m_SaveBtn, &IBrowserNavFavPresenter::OnFavBtnClick, "BrowserSaveFav");
    bind(m_AddHomeBtn, &IBrowserNavFavPresenter::AddHomeBtnClick, "BrowserAddHome");
}

}  // namespace Nimbo
