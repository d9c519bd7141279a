/*
 * Switches the My Apps button between two looks: Awake finds the button and its icon and copies
 * the button's colours, then SetIcon swaps the sprite and hands the edited colour block back. The
 * two sprites arrive through the setters registered here.
 */
#include "store/pages/StoreTitleRender.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateSprites.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"

namespace Nimbo {
namespace {

constexpr const char* kTitleButton = "TitleRoot/MyAppButton";
constexpr const char* kTitleIcon = "TitleRoot/MyAppButton/MyApp";
constexpr float kNoUpdateAlpha = 0.5f;

}  // namespace

void StoreTitleRender::RegistComponentType() {
    Engine::ComponentTypes::Register<StoreTitleRender>("StoreTitleRender")
        .Setter<nlohmann::json>(
            "myAppIconSprite",
            [](StoreTitleRender& c, const nlohmann::json& j) { c.myAppIcon = Engine::TemplateSprites::Find(j); })
        .Setter<nlohmann::json>("myAppIconUpdateSprite", [](StoreTitleRender& c, const nlohmann::json& j) {
            c.myAppIconUpdate = Engine::TemplateSprites::Find(j);
        });
}

void StoreTitleRender::Awake() {
    if (Engine::Transform* button = transform()->Find(kTitleButton)) {
        m_Button = Engine::Ref<Engine::Button>(button->GetComponent<Engine::Button>());
        if (m_Button) m_Colors = m_Button->colors();
    }
    if (Engine::Transform* icon = transform()->Find(kTitleIcon))
        m_Icon = Engine::Ref<Engine::Image>(icon->GetComponent<Engine::Image>());
}

void StoreTitleRender::SetIcon(bool needUpdate) {
    if (m_Icon) m_Icon->SetSprite(needUpdate ? myAppIconUpdate : myAppIcon);
    // Only the normal colour changes, to white at alpha 1 with an update and 0.5 without. The
    // whole block is set, so the other colours stay as Awake read them.
    m_Colors.normalColor = Engine::Color::white().WithAlpha(needUpdate ? 1.0f : kNoUpdateAlpha);
    if (m_Button) m_Button->SetColors(m_Colors);
}

}  // namespace Nimbo
