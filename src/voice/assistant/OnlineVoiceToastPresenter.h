#pragma once

#include <memory>

#include "ui/views/PresenterBase.h"
#include "voice/assistant/IOnlineVoiceToastView.h"
#include "voice/assistant/IVoiceToastModel.h"

namespace Nimbo {

// Shows the voice toast model's content each time the toast starts to show.
class OnlineVoiceToastPresenter : public VadevFramework::PresenterBase<IOnlineVoiceToastView>,
                                  public IOnlineVoiceToastPresenter {
public:
    void OnShowStart() override;

protected:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

private:
    std::shared_ptr<IVoiceToastModel> m_model;
};

}  // namespace Nimbo
