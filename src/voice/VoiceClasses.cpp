/*
 * Binds the voice classes to the names and interfaces by which the rest of the program asks for
 * them. Provide runs straight through three kinds of registration: fronts into the container,
 * views with their presenters and model into the registry table, and component types into the
 * engine. The one deferred step is the callback that waits for the tables.
 */
#include "voice/VoiceClasses.h"

#include "engine/core/ComponentTypes.h"
#include "framework/core/Container.h"
#include "framework/tables/TableModule.h"
#include "shell/registry/RegistryTable.h"
#include "voice/GuideVoiceWordsFront.h"
#include "voice/OfflineVoiceCommandFront.h"
#include "voice/OfflineVoiceCommandLogic.h"
#include "voice/VoiceModulesFront.h"
#include "voice/assistant/OnlineVoiceToastPresenter.h"
#include "voice/assistant/OnlineVoiceToastView.h"
#include "voice/assistant/VoiceToastModel.h"
#include "voice/help/VoiceWordPresenter.h"
#include "voice/help/VoiceWordView.h"
#include "voice/sphere/MicSampling.h"
#include "voice/sphere/VoiceMeshSequence.h"

namespace Nimbo {
namespace {

// The sphere's components, as the panel's template "VoiceHelper" carries them.
void RegisterComponentTypes() {
    // The strings are the names the template uses for components and properties, so renaming a C++
    // member is harmless while changing a string breaks the link to the template.
    Engine::ComponentTypes::Register<MicSampling>("MicSampling")
        .Property("volume", &MicSampling::Volume, &MicSampling::SetVolume);
    Engine::ComponentTypes::Register<VoiceMeshSequence>("VoiceMeshSequence")
        .Reference<Engine::MeshFilter>("meshFilter", &VoiceMeshSequence::MeshFilter, &VoiceMeshSequence::SetMeshFilter)
        .Reference<MicSampling>("mic", &VoiceMeshSequence::Mic, &VoiceMeshSequence::SetMic)
        .Reference<Engine::ReflectionProbe>("rfProbe", &VoiceMeshSequence::RFProbe, &VoiceMeshSequence::SetRFProbe)
        .Property("useTimeScale", &VoiceMeshSequence::UseTimeScale, &VoiceMeshSequence::SetUseTimeScale)
        .Setter<int>("meshCount", &VoiceMeshSequence::SetMeshCount);
}

}  // namespace

void VoiceClasses::Provide() {
    using VadevFramework::IView;
    VadevFramework::Container::Regist<IOfflineVoiceCommandLogic, OfflineVoiceCommandFront>();
    VadevFramework::Container::Regist<IVoiceModules, VoiceModulesFront>();
    VadevFramework::Container::Regist<IGuideVoiceWords, GuideVoiceWordsFront>();
    // Instance() sits inside the lambda so that the registry is first touched here when the tables
    // have been read, not while Provide runs.
    VadevFramework::TableModule::AddReadFinished([] { OfflineVoiceCommandLogic::Instance().Initialized(); });
    // Both views are provided under IView, so only the name tells them apart.
    RegistryTable::Provide<IView, OnlineVoiceToastView>("OnlineVoiceToastView");
    RegistryTable::Provide<IOnlineVoiceToastPresenter, OnlineVoiceToastPresenter>("OnlineVoiceToastPresenter");
    RegistryTable::Provide<IVoiceToastModel, VoiceToastModel>("VoiceToastModel");
    RegistryTable::Provide<IView, VoiceWordView>("VoiceWordView");
    RegistryTable::Provide<IVoiceWordPresenter, VoiceWordPresenter>("VoiceWordPresenter");
    RegisterComponentTypes();
}

}  // namespace Nimbo
