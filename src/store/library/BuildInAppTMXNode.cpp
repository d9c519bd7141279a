/*
 * Binds a tile to an installed app: finds its icon and text children, sets the tap handler, then
 * fills in name and icon.
 */
#include "store/library/BuildInAppTMXNode.h"

#include "engine/core/ComponentTypes.h"
#include "shell/apps/OpenAppLogic.h"
#include "store/library/TileParts.h"

namespace Nimbo {

void BuildInAppTMXNode::RegistComponentType() {
    Engine::ComponentTypes::Register<BuildInAppTMXNode>("BuildInAppTMXNode");
}

void BuildInAppTMXNode::SetData(std::shared_ptr<AppModel> model) {
    m_Image.SetImage(TilePart<Engine::Image>(transform(), "Icon").Get());
    m_Text = TilePart<Engine::Text>(transform(), "Text");
    if (auto* button = GetComponent<VadevFramework::UIOnHoverTap>())
        button->m_TapEvent = [self = Engine::Ref<BuildInAppTMXNode>(this)] {
            BuildInAppTMXNode* node = self.Get();
            if (node && node->appModel)
                OpenAppLogic::OpenApp(node->appModel->packageName, nullptr, glm::vec3(0), glm::vec2(0), 0, 0);
        };
    appModel = std::move(model);
    if (!appModel) return;
    if (Engine::Text* text = m_Text.Get()) text->SetText(appModel->appName);
    m_Image.Load(appModel->iconUri);
}

}  // namespace Nimbo
