/*
 * Carries out the guide commands that play the video, set the subtitle, switch the pointer ray and
 * end the tour. Parameters arrive through SetParam and the action usually follows in OnStart; the
 * subtitle command does its work in SetParam. The ray and finish commands call FinishStep within
 * OnStart, while the video command waits for an event.
 */
#include "settings/guide/GuideScreenCommands.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/ids/GuideEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/tables/TDLanguage.h"
#include "platform/save/SaveSystem.h"
#include "settings/guide/GuideEventName.h"
#include "settings/guide/GuideModule.h"
#include "settings/guide/IGuideSubTitleModel.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::GuideEventID;
using VadevFramework::OnEvent;

OnEvent VideoEndListener(GuideVideoCommand* command) {
    return OnEvent::Bind<&GuideVideoCommand::OnFinishVideoStep>(command);
}

}  // namespace

void GuideVideoCommand::OnStart() {
    // Registered before the request goes out, so an end reported while PlayVideo is still being
    // sent is not missed.
    m_Events.Register(GuideEventID::FinishVideoStep, VideoEndListener(this));
    EventSystemManager::Instance().Send(GuideEventID::PlayVideo, m_Param);
}

void GuideVideoCommand::OnFinishVideoStep(int, const Engine::ObjectArray&) {
    // Unregistered before FinishStep, so a further end event cannot complete the step a second
    // time.
    m_Events.UnRegister(GuideEventID::FinishVideoStep, VideoEndListener(this));
    FinishStep();
}

// Also covers a step that ends without its video finishing; otherwise the listener would stay
// bound to this command.
void GuideVideoCommand::OnFinish(bool) { m_Events.UnRegister(GuideEventID::FinishVideoStep, VideoEndListener(this)); }

void GuideSubTitleCommand::SetParam(const Engine::ObjectArray& pv) {
    try {
        std::shared_ptr<IGuideSubTitleModel> model = VadevFramework::Container::Resolve<IGuideSubTitleModel>();
        if (!model) throw std::runtime_error("GuideSubTitleCommand: no IGuideSubTitleModel");
        // Without a first parameter the table is asked for an empty key. A failure is logged and
        // the step goes on, with no exception leaving SetParam.
        model->SetContent(VadevFramework::TDLanguageTable::Get(GuideEventName::TextAt(pv, 0)));
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
    }
}

void QuitGuideScreens() {
    VadevFramework::UIManager& views = VadevFramework::UIManager::Instance();
    for (ViewId view : {ViewId::GuideVideoView, ViewId::GuideClickView, ViewId::GuideSubTitleView,
                        ViewId::GuideTwoFingerSwipeView, ViewId::GuideThreeFingerSwipeView})
        views.Quit(static_cast<int>(view), VadevFramework::QuitOptions::Destroy);
}

void GuideFinishCommand::OnStart() {
    // The mark is saved before the screens change, and FinishStep comes last, so whatever the
    // step's end sets off finds the home already requested.
    Platform::SaveSystem::Instance().Save(GuideModule::kFinishGuideKey, 1);
    QuitGuideScreens();
    ShowHomeViewLogic::RegisterSetting();
    ShowHomeViewLogic::ShowHome();
    FinishStep();
}

void SetRayCommand::SetParam(const Engine::ObjectArray& pv) {
    // The flag is read from the value's text: "1" and "TRUE" show the ray, "0" and an empty text
    // hide it, as does an empty parameter list.
    m_Show = !pv.empty() && GuideEventName::ReadFlag(Engine::Value(pv.front().ToString()));
}

void SetRayCommand::OnStart() {
    using VadevFramework::PointerRayEventID;
    EventSystemManager& bus = EventSystemManager::Instance();
    bus.Send(PointerRayEventID::OnShowRay, Engine::ObjectArray{m_Show});
    // To hide the ray the three events carry false, true and true; to show it, true, false and
    // false.
    bus.Send(PointerRayEventID::OnHidePointer, Engine::ObjectArray{!m_Show});
    bus.Send(PointerRayEventID::OnPointerFixedCenter, Engine::ObjectArray{!m_Show});
    FinishStep();
}

}  // namespace Nimbo
