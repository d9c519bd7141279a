#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/Image.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/apps/AppModel.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The dock's tile of a recently opened app, on the pooled tile object
// "DeskTopBtn" (with its child "Icon", its tap button and its sprite table).
// It shows the app's icon (a sprite of the table by the iconUri, else the
// icon loaded by address), names the app for the hover label and opens it on
// a tap: an XR app through the Android side with the store record's package
// and business id (or the saved paid-app record), held back by the
// forced-update tip below the store's minimum version; a built-in entry by
// its feature command. Opening sends AppEventID::OpenApp with the model
// (not for the photo list). SetData may rebind a live tile. Main thread only.
class DeskTopNode : public Engine::MonoBehaviour {
public:
    void SetData(std::shared_ptr<Nimbo::AppModel> model);
    const std::shared_ptr<Nimbo::AppModel>& AppModel() const { return appModel; }
    // The hover label's text, or nothing to show (the object's own SetName stays).
    std::optional<std::string> SetName() const;
    using Engine::MonoBehaviour::SetName;
    void OnBtnClick();

    static void RegistComponentType();

private:
    void RefreshUIForAppModel();
    void OpenXRApp();
    void OpenBuiltInApp();

    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
    std::shared_ptr<Nimbo::AppModel> appModel;
    Engine::Ref<VadevFramework::SpriteTable> spriteTable;
};

}  // namespace Nimbo
