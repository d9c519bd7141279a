#pragma once

#include "settings/guidescreens/IGuideSubTitleView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The subtitle screen's presenter: at every showing it puts the subtitle
// model's content (IGuideSubTitleModel, from the container; none reads as
// empty) into the text and at once sends 1000008: the subtitle's task is
// done as soon as it shows. Main thread only.
class GuideSubTitlePresenter : public VadevFramework::PresenterBase<IGuideSubTitleView>,
                               public IGuideSubTitlePresenter {
public:
    void OnShowStart() override;
};

}  // namespace Nimbo
