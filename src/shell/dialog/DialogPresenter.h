#pragma once

#include <memory>

#include "shell/dialog/IDialogModel.h"
#include "shell/dialog/IDialogView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// Shows the model's question while the dialog shows, and a new one at once
// when it is asked meanwhile. While the dialog shows it holds exactly one
// back-stack entry: its back handler (the back key closes the dialog) or,
// when the question takes no back key, an entry that does nothing, so the
// screen below does not react either; hiding removes that entry wherever it
// lies. The buttons rest in their sprites ("Use", or "Cancel" in the cancel
// button's colours) and show "Hover" under the pointer.
class DialogPresenter : public VadevFramework::PresenterBase<IDialogView>, public IDialogPresenter {
public:
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnBack();
    void OnBackIgnored() {}

protected:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

private:
    void ApplyModel();
    void PopBackEntry();
    void RestUseButton();
    void RestCancelButton();
    void SetSprite(Engine::Image* image, VadevFramework::SpriteTable* table, const char* key);

    std::shared_ptr<IDialogModel> m_DialogModel;
};

}  // namespace Nimbo
