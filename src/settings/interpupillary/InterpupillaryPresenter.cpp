/*
 * Moves one number between the slider, the screen and the settings. On show, the stored step goes
 * to ShowStep; on a slider move, StepOf turns the position into a step, which ShowStep displays
 * before SettingLogic receives it. The back action is held only between OnShowStart and
 * OnHideStart.
 */
#include "settings/interpupillary/InterpupillaryPresenter.h"

#include <cmath>
#include <string>

#include "settings/stored/SettingLogic.h"
#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

// Push and Pop each build this action afresh, so removal depends on both naming the same method
// and presenter.
BackLogic::Action InterpupillaryBackHandler(InterpupillaryPresenter* presenter) {
    return BackLogic::Action::Bind<&InterpupillaryPresenter::CloseEvent>(presenter);
}

}  // namespace

// Slider positions 0 to 1 give steps 0 to 10: 0.25 becomes 2.5 and then 2, 0.75 becomes 7.5 and
// then 8. Nothing is clamped, so a position outside that range gives a step outside it.
int InterpupillaryPresenter::StepOf(float val) {
    // nearbyint rounds a half to the even integer in the default rounding mode.
    return static_cast<int>(std::nearbyint(val * kSteps));
}

void InterpupillaryPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    ShowStep(SettingLogic::InterpupilValue());
    BackLogic::Instance().Push(InterpupillaryBackHandler(this));
}

void InterpupillaryPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    BackLogic::Instance().Pop(InterpupillaryBackHandler(this));
}

// A position of 0.52 gives step 5: the number reads 65, the handle takes "key", the slider snaps
// to 0.5, and 5 is stored.
void InterpupillaryPresenter::OnInterpupilValChange(float val) {
    const int v = StepOf(val);
    ShowStep(v);
    SettingLogic::SetInterpupil(v);
}

void InterpupillaryPresenter::CloseEvent() { VadevFramework::UIManager::Instance().Pop(); }

void InterpupillaryPresenter::ShowStep(int v) {
    if (Engine::Image* handle = m_View->SlideHandler())
        if (VadevFramework::SpriteTable* sprites = m_View->SpriteTable())
            handle->SetSprite(sprites->Get(v == kMiddleStep ? "key" : "def"));
    if (Engine::Text* number = m_View->InterpupilValText()) number->SetText(std::to_string(v + kShownOffset));
    // Setting the value without notifying keeps the snap from coming back through the view's
    // listener into OnInterpupilValChange. The cast keeps the division from being done on
    // integers, where 7 / 10 would be 0.
    if (Engine::Slider* slider = m_View->InterpupilSlider() ? m_View->InterpupilSlider()->Slider() : nullptr)
        slider->SetValueWithoutNotify(static_cast<float>(v) / kSteps);
}

}  // namespace Nimbo
