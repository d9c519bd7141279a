/*
 * Forwards each start-up call to the singleton that does the work, reaching for it only when
 * called.
 */
#include "voice/VoiceModulesFront.h"

#include "voice/OfflineVoiceModule.h"
#include "voice/assistant/OnlineVoiceLogic.h"

namespace Nimbo {

void VoiceModulesFront::OfflineVoiceInitialized() { Quorvel::TMX::OfflineVoiceModule::Instance().Initialized(); }
void VoiceModulesFront::OnlineVoiceInitialized() { OnlineVoiceLogic::Instance().Initialized(); }

}  // namespace Nimbo
