#include "voice/VoiceClasses.h"

#include "framework/core/Container.h"
#include "framework/tables/TableModule.h"
#include "voice/OfflineVoiceCommandFront.h"
#include "voice/OfflineVoiceCommandLogic.h"

namespace Nimbo {

void VoiceClasses::Provide() {
    VadevFramework::Container::Regist<IOfflineVoiceCommandLogic, OfflineVoiceCommandFront>();
    VadevFramework::TableModule::AddReadFinished([] { OfflineVoiceCommandLogic::Instance().Initialized(); });
}

}  // namespace Nimbo
