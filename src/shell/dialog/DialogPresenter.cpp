/*
 * Connects the dialog model, the view and the back stack. Showing applies the model and installs a
 * Refresh callback, so that a later question runs the same ApplyModel. Hiding removes the callback
 * and the back entry. Hover changes only swap button sprites.
 */
#include "shell/dialog/DialogPresenter.h"

#include "shell/dialog/DialogView.h"
#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

// Binds method and object, with no lambda, so PopBackEntry can build an equal action later to name
// the entry that ApplyModel pushed.
BackLogic::Action Handler(DialogPresenter* presenter) {
    return BackLogic::Action::Bind<&DialogPresenter::OnBack>(presenter);
}
BackLogic::Action IgnoredHandler(DialogPresenter* presenter) {
    return BackLogic::Action::Bind<&DialogPresenter::OnBackIgnored>(presenter);
}

}  // namespace

void DialogPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_DialogModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void DialogPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // The hover callbacks below use m_View unchecked, so they are set only when there is a view.
    if (!m_View) return;
    if (auto* use = m_View->UseButtonEvent())
        use->SetAction([this] { SetSprite(m_View->UseButtonImage(), m_View->UseButtonTable(), "Hover"); },
                       [this] { RestUseButton(); });
    if (auto* cancel = m_View->CancelButtonEvent())
        cancel->SetAction([this] { SetSprite(m_View->CancelButtonImage(), m_View->CancelButtonTable(), "Hover"); },
                          [this] { RestCancelButton(); });
}

void DialogPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    ApplyModel();
    // The callback captures this presenter, so hiding and destroying both clear it; otherwise a
    // later Show could call into a presenter that is gone.
    if (m_DialogModel) m_DialogModel->Refresh = [this] { ApplyModel(); };
}

void DialogPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (m_DialogModel) m_DialogModel->Refresh = nullptr;
    PopBackEntry();
}

void DialogPresenter::OnDestroy() {
    PresenterBase::OnDestroy();
    if (m_DialogModel) m_DialogModel->Refresh = nullptr;
}

void DialogPresenter::OnBack() { VadevFramework::UIManager::Instance().Quit(DialogView::kViewId); }

void DialogPresenter::ApplyModel() {
    if (!m_View || !m_DialogModel) return;
    const IDialogModel& model = *m_DialogModel;
    m_View->SetDialog(model.TitleTxt, model.DocTxt, model.UseBtnTxt, model.CancelBtnTxt, model.IsUseTitle,
                      model.IsUseCancelBtn, model.IsUseBackEvent, model.IsLeftDefine, model.IsAllDefColor,
                      model.OnUseBtnClick, model.OnCancelBtnClick);
    // A refresh runs this method again while an entry is already held; popping first keeps the
    // count at one.
    PopBackEntry();
    BackLogic::Instance().Push(model.IsUseBackEvent ? Handler(this) : IgnoredHandler(this));
    RestUseButton();
    RestCancelButton();
}

// Tries both kinds because the model may already hold a new question: its IsUseBackEvent no longer
// tells which handler was pushed for the previous one.
void DialogPresenter::PopBackEntry() {
    BackLogic::Instance().Pop(Handler(this));
    BackLogic::Instance().Pop(IgnoredHandler(this));
}

// The normal look depends on the current question, so it is read from the model at each call and
// not fixed when the hover callbacks are set.
void DialogPresenter::RestUseButton() {
    const bool allDefColor = m_DialogModel && m_DialogModel->IsAllDefColor;
    SetSprite(m_View->UseButtonImage(), m_View->UseButtonTable(), allDefColor ? "Cancel" : "Use");
}

void DialogPresenter::RestCancelButton() {
    SetSprite(m_View->CancelButtonImage(), m_View->CancelButtonTable(), "Cancel");
}

void DialogPresenter::SetSprite(Engine::Image* image, VadevFramework::SpriteTable* table, const char* key) {
    if (image && table) image->SetSprite(table->Get(key));
}

}  // namespace Nimbo
