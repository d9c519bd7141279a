#pragma once

#include <cstdint>
#include <memory>

#include "avatar/chooser/IAvatarStyleChooseView.h"
#include "engine/base/Value.h"
#include "framework/core/IAutoBuild.h"
#include "framework/events/EventRegisterHelper.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

struct DetailElement;

// The chooser (view 55): for the part the part list chose (UpdateStyle), its
// styles of the figure's sex as thumbnails or its colours as swatches (the
// editing frame's EnterStyle and EnterColor switch), the ones the figure
// wears ticked; a pressed entry (UpdateStyleMap, UpdateColorMap) goes onto
// the figure at once through AvatarUpdateData. It tells the frame whether
// the part has colours (RightColorHide) and to mark the style tab
// (SetDefStyleSelect). Shown afresh (not resuming after the home key) it
// lists the eye. A failed thumbnail (HttpTextureError) is an error toast.
// Main thread only.
class AvatarStyleChoosePresenter : public VadevFramework::PresenterBase<IAvatarStyleChooseView>,
                                   public IAvatarStyleChoosePresenter {
public:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;

    void GetStyles(const DetailElement& element);
    void GetColorsActive(const DetailElement& element);
    void GetColors(DetailElement& element);

    std::int32_t ElementId() const { return elementId; }

    std::shared_ptr<IAvatarModel> AvatarModel;

private:
    void OnUpdateStyle(int, const Engine::ObjectArray& param);
    void OnEnterStyle(int, const Engine::ObjectArray&);
    void OnEnterColor(int, const Engine::ObjectArray&);
    void OnUpdateStyleMap(int, const Engine::ObjectArray& param);
    void OnUpdateColorMap(int, const Engine::ObjectArray& param);
    void OnHttpTextureError(int, const Engine::ObjectArray&);
    // The part of the model's index with the id; null, with an error line, when it has none.
    std::shared_ptr<DetailElement> Element(std::int32_t id, const char* func) const;

    std::int32_t elementId = -1;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
