/*
 * Forwards the container's tour calls to the single GuideModule, which is fetched at each call, so
 * the front keeps no state.
 */
#include "settings/GuideModuleFront.h"

#include "settings/guide/GuideModule.h"

namespace Nimbo {

void GuideModuleFront::Initialized() { GuideModule::Instance().Initialized(); }
bool GuideModuleFront::IsFinishGuide() { return GuideModule::Instance().IsFinishGuide(); }
void GuideModuleFront::ClearGuide() { GuideModule::Instance().ClearGuide(); }
void GuideModuleFront::StartGuide() { GuideModule::Instance().StartGuide(); }

}  // namespace Nimbo
