/*
 * Carries out three phone messages: two only send a bus event, while the third reads its payload,
 * calls the 3DoF manager and then records the usage. The finger message got its index at
 * construction and reads no payload.
 */
#include "shell/message/ThreeDofMessages.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/message/MessageFields.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {

using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::SDKAdapter::DataAnalysisDefine;
using VadevFramework::SDKAdapter::DataAnalysisMgr;

void ThreeDofResetMessage::Execute() { EventSystemManager::Instance().Send(AndroidEventID::ThreeDofReset); }

void ThreeFingerMessage::Execute() { EventSystemManager::Instance().Send(AndroidEventID::ThreeFingers, {m_Index}); }

void Change3DofMessage::Execute() {
    // Read before the manager is called, so a payload that throws here switches nothing and
    // records nothing.
    bool open = MessageFields::ReadBool(m_Data, "open");
    VadevFramework::ThreeDofManager::Instance().TouchPadChange3Dof(open);
    DataAnalysisMgr::Instance().CustomEvent(
        DataAnalysisDefine::TOUCH_PAD, open ? DataAnalysisDefine::THREE_DOF_OPEN : DataAnalysisDefine::THREE_DOF_OFF,
        {});
}

}  // namespace Nimbo
