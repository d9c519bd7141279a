#pragma once

#include <memory>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/apps/AppModel.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The app library grid's tile of a built-in app (children "Icon" and
// "Text", its tap button and sprite table on the tile): the localised name,
// the icon sprite named by iconUri, and on a tap the feature's command,
// after sending AppEventID::OpenApp with the model. Bound once by the grid.
// Main thread only.
class InsideAppNode : public Engine::MonoBehaviour {
public:
    void SetData(std::shared_ptr<AppModel> model);
    void OnBtnClick();

    static void RegistComponentType();

protected:
    void Awake() override;

private:
    void RefreshUI();

    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
    std::shared_ptr<AppModel> appModel;
    Engine::Ref<VadevFramework::SpriteTable> spriteTable;
};

}  // namespace Nimbo
