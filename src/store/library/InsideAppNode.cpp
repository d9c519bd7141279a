/*
 * Draws a built-in app's tile and turns a tap on it into that app's command. SetData looks up the
 * children, hooks the button, stores the model and redraws; OnBtnClick later works from the same
 * model. Awake must have run before SetData, because the icon comes from the sprite table cached
 * there.
 */
#include "store/library/InsideAppNode.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "framework/tables/TDLanguage.h"
#include "shell/apps/OpenAppEvent.h"
#include "shell/commands/CommandFactory.h"
#include "shell/commands/CommandRunner.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"

namespace Nimbo {
namespace {

template <class T>
Engine::Ref<T> Child(Engine::Transform* root, std::string_view path) {
    Engine::Transform* child = root->Find(path);
    return Engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

}  // namespace

void InsideAppNode::RegistComponentType() { Engine::ComponentTypes::Register<InsideAppNode>("InsideAppNode"); }

void InsideAppNode::Awake() {
    spriteTable = Engine::Ref<VadevFramework::SpriteTable>(GetComponent<VadevFramework::SpriteTable>());
}

void InsideAppNode::SetData(std::shared_ptr<AppModel> model) {
    m_Image = Child<Engine::Image>(transform(), "Icon");
    m_Text = Child<Engine::Text>(transform(), "Text");
    m_Btn = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    // The handler holds a Ref instead of a raw pointer, so a tap after the tile is gone does
    // nothing.
    if (VadevFramework::UIOnHoverTap* button = m_Btn.Get())
        button->m_TapEvent = [self = Engine::Ref<InsideAppNode>(this)] {
            if (InsideAppNode* node = self.Get()) node->OnBtnClick();
        };
    appModel = std::move(model);
    RefreshUI();
}

void InsideAppNode::RefreshUI() {
    if (!appModel) return;
    if (Engine::Text* text = m_Text.Get()) text->SetText(VadevFramework::TDLanguageTable::Get(appModel->appName));
    // Without a sprite table the sprite is set to null, so no earlier icon stays behind.
    if (Engine::Image* image = m_Image.Get())
        image->SetSprite(spriteTable ? spriteTable->Get(appModel->iconUri) : nullptr);
}

void InsideAppNode::OnBtnClick() {
    if (!appModel || appModel->appFamily != AppModel::kBuiltInFamily) return;
    // This copy keeps the model alive to the end of the method, even if a listener or the command
    // rebinds or destroys the tile.
    const std::shared_ptr<AppModel> model = appModel;
    using VadevFramework::SDKAdapter::DataAnalysisDefine;
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_APPLIST,
                                                                        model->packageName, {});
    // PhotoList is created by name through the factory and does not pass through CommandRunner;
    // its open event goes out even if no command is made.
    if (model->packageName == "PhotoList") {
        SendOpenAppEvent(model);
        if (auto command = CommandFactory().Create("PhotoList", true)) command->Execute();
        return;
    }
    auto id = CommandRunner::IdOf(model->packageName, "InsideAppNode.OnBtnClick");
    // A package name without a command id stops here: the tap has been counted, but no open event
    // is sent.
    if (!id) return;
    SendOpenAppEvent(model);
    CommandRunner::Execute(*id);
}

}  // namespace Nimbo
