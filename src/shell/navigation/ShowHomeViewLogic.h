#pragma once

#include "engine/base/Value.h"

namespace Nimbo {

// The home key's one fixed state: the desktop (view 24) with the top banner
// (view 0) as the one stack entry, nothing else open, the pointer ray shown.
// It also owns the home-key listener and the picture-clarity voice word
// ("DefinitionVoice"), which start-up registers once the guided tour is
// not to run. The voice word goes to the offline voice registry through
// the container (IOfflineVoiceCommandLogic); without one, the container's
// "Unregistered" line is all that happens.
//
// Stateless. Main thread only; an exception of the view manager goes on to
// the caller (the message dispatcher logs it).
class ShowHomeViewLogic {
public:
    ShowHomeViewLogic() = delete;

    static constexpr const char* kDefinitionVoice = "DefinitionVoice";

    static void ShowHome();
    static void RegisterSetting();
    // RegisterSetting for start-up: the voice word waits for the start-up
    // table read, since the language table holds its words.
    static void RegisterSettingOnceRead();
    static void UnResigetSetting();
    static void RegisterHomeBtn();
    static void UnRegisterHomeBtn();
    static void RegisterDefinitionVoice();
    static void UnRegisterDefinitionVoice();
    static void OnHomeBtnDown(int key, const Engine::ObjectArray& param);
    static void SetDefinitionVoice();
};

}  // namespace Nimbo
