/*
 * Connects the guide engine to the application: registration of the classes, start, restart and
 * end of the tour, and the home key that leaves it. Initialized has to run before StartGuide,
 * since the tables name triggers and commands by class and the factories return null for an
 * unregistered name. Two stores are involved: the save system holds the mark for the whole tour,
 * the data record the progress of single guides.
 */
#include "settings/guide/GuideModule.h"

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/files/DataRecord.h"
#include "framework/tables/TDGuide.h"
#include "framework/tables/TableModule.h"
#include "platform/save/SaveSystem.h"
#include "settings/guide/DelayCommand.h"
#include "settings/guide/EventCommand.h"
#include "settings/guide/GuideManager.h"
#include "settings/guide/GuideScreenCommands.h"
#include "settings/guide/GuideTriggers.h"
#include "settings/guide/GuideVoiceCommand.h"
#include "settings/guide/PanelCommands.h"
#include "settings/guide/PlayAudioCommand.h"
#include "settings/guide/TouchCommands.h"
#include "shell/commands/CommandID.h"
#include "shell/commands/ICommand.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::PointerRayEventID;

// The default for an absent key; a stored value other than this one counts as finished.
constexpr int kNotFinished = -1;

// Registering and unregistering both build their listener here, so they name the same method on
// the same object.
OnEvent HomeListener() { return OnEvent::Bind<&GuideModule::OnHomeBtnDown>(&GuideModule::Instance()); }

// The pointer is fixed at the centre exactly while the ray is hidden, hence the negated flag.
void SetRay(bool show) {
    EventSystemManager& bus = EventSystemManager::Instance();
    bus.Send(PointerRayEventID::OnShowRay, Engine::ObjectArray{show});
    bus.Send(PointerRayEventID::OnPointerFixedCenter, Engine::ObjectArray{!show});
}

}  // namespace

void GuideModule::Initialized() {
    VadevFramework::GuideManager& guides = VadevFramework::GuideManager::Instance();
    guides.RegisterGuideTrigger<FirstTrigger>();
    guides.RegisterGuideTrigger<EmptyTrigger>();
    guides.RegisterGuideCommand<EventCommand>();
    guides.RegisterGuideCommand<OpenPanelCommand>();
    guides.RegisterGuideCommand<GuideVideoCommand>();
    guides.RegisterGuideCommand<GuideLongTouchCommand>();
    guides.RegisterGuideCommand<GuideVoiceCommand>();
    guides.RegisterGuideCommand<GuideTouchCommand>();
    guides.RegisterGuideCommand<DelayCommand>();
    guides.RegisterGuideCommand<GuideSubTitleCommand>();
    guides.RegisterGuideCommand<ClosePanelCommand>();
    guides.RegisterGuideCommand<GuideTwoFingerCommand>();
    guides.RegisterGuideCommand<PlayAudioCommand>();
    guides.RegisterGuideCommand<SetRayCommand>();
    guides.RegisterGuideCommand<GuideFinishCommand>();
}

bool GuideModule::IsFinishGuide() {
    return Platform::SaveSystem::Instance().Load<int>(kFinishGuideKey, kNotFinished) != kNotFinished;
}

// Forgets finished guides and key steps alike. The mark under kFinishGuideKey is not written here,
// so IsFinishGuide needs separate handling if the tour is to count as new.
void GuideModule::ClearGuide() {
    VadevFramework::IDataRecord& record = VadevFramework::DataRecord::Instance();
    record.Reset();
    record.Save();
}

void GuideModule::StartGuide() {
    // The guides are the tables' rows, which start-up reads on a worker thread.
    VadevFramework::TableModule::AddReadFinished([] { VadevFramework::GuideManager::Instance().StartGuideTrack(); });
    m_Listeners.Register(AndroidEventID::HomeBtnDown, HomeListener());
    SetRay(false);
}

bool GuideModule::IsLastGuideFinish() {
    // The row count serves as the last guide's id: with 12 rows, guide 12 is checked. This relies
    // on the table's last id being equal to its number of rows.
    return VadevFramework::GuideManager::Instance().IsGuideFinish(VadevFramework::TDGuideTable::count());
}

void GuideModule::ReStartGuide() { VadevFramework::GuideManager::Instance().ReStartGuideTrack(); }

// The listener goes first, so the home key no longer reaches the module while the guides are
// cleared. The mark on the last guide is what makes IsLastGuideFinish true afterwards.
void GuideModule::FinishGuide() {
    m_Listeners.UnRegister(AndroidEventID::HomeBtnDown, HomeListener());
    VadevFramework::GuideManager& guides = VadevFramework::GuideManager::Instance();
    guides.FinishAll();
    guides.SaveFinishGuideID(VadevFramework::TDGuideTable::count());
    SetRay(true);
}

void GuideModule::Reset() { m_Listeners.UnRegisterAll(); }

void GuideModule::OnHomeBtnDown(int, const Engine::ObjectArray&) {
    try {
        // Saved before the undo, so the tour stays marked as left even if resolving or undoing the
        // command throws.
        Platform::SaveSystem::Instance().Save(kFinishGuideKey, 1);
        if (auto command = VadevFramework::Container::Resolve<ICommand>(static_cast<int>(CommandID::RestartGuide)))
            command->Undo();
        // Undoing the command normally unregisters through FinishGuide already; this call covers
        // the case where no command was resolved.
        m_Listeners.UnRegister(AndroidEventID::HomeBtnDown, HomeListener());
    } catch (const std::exception& error) {
        // Standard exceptions end here as a log line instead of reaching the sender of the key
        // event.
        Engine::Debug::LogError(std::string("GuideModule.OnHomeBtnDown: ") + error.what());
    }
}

}  // namespace Nimbo
