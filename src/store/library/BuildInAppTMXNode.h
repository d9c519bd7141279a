#pragma once

#include <memory>

#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/apps/AppModel.h"
#include "store/library/TileIcon.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// A plain tile of an installed XR app (children "Icon" and "Text", its tap
// button on the tile): the app's name and icon by address; a tap opens the
// app through the open-app rule. The grid keeps a pool of these but places
// StoreAppTMXNode tiles for XR apps. Main thread only.
class BuildInAppTMXNode : public Engine::MonoBehaviour {
public:
    void SetData(std::shared_ptr<AppModel> model);
    const std::shared_ptr<AppModel>& Model() const { return appModel; }

    static void RegistComponentType();

private:
    TileIcon m_Image;
    Engine::Ref<Engine::Text> m_Text;
    std::shared_ptr<AppModel> appModel;
};

}  // namespace Nimbo
