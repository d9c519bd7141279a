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
// ShowHome is idempotent: in the home's state already it only shows the
// ray again (the home key sent on inside its own dispatch reaches the home
// listener twice).
//
// Stateless but for whether the home key's navigation is running. Main
// thread only; an exception of the view manager goes on to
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
    // True while the home key's listener runs ShowHome: a screen it hides
    // then is left through the home key, even though that screen's own
    // home listener, removed by the hide, is skipped in this send.
    static bool HomeKeyRunning() { return s_HomeKeyDepth > 0; }

private:
    static inline int s_HomeKeyDepth = 0;
};

}  // namespace Nimbo
