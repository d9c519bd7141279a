#pragma once

#include "ui/views/PresenterBase.h"
#include "voice/help/IVoiceWordView.h"

namespace Nimbo {

// Drives the voice word help page: the back button and the back key return
// to the previous view group; each time the page shows it reads the
// recogniser language ("LanguageEnum": 0 Chinese, anything else English)
// and shows that language's word list and document only. Its back-key
// handler is on the back stack while the page shows.
class VoiceWordPresenter : public VadevFramework::PresenterBase<IVoiceWordView>, public IVoiceWordPresenter {
public:
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    int LanguageEnum() const { return languageEnum; }

private:
    void OnBackBtnDown();

    int languageEnum = -1;
};

}  // namespace Nimbo
