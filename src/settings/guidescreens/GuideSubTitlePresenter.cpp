/*
 * Fetches the model afresh at each showing, so the text is the content held at that moment, and
 * writes it before sending the finish event, which goes out even without a view or model.
 */
#include "settings/guidescreens/GuideSubTitlePresenter.h"

#include <memory>

#include "framework/core/Container.h"
#include "framework/events/ids/EngineEventID.h"
#include "settings/guide/IGuideSubTitleModel.h"

namespace Nimbo {

void GuideSubTitlePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    std::shared_ptr<IGuideSubTitleModel> model = VadevFramework::Container::Resolve<IGuideSubTitleModel>();
    if (m_View) m_View->SetContent(model ? model->Content() : std::string());
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::OnFinishOpenPanelCommand);
}

}  // namespace Nimbo
