#pragma once

#include "engine/routines/Routine.h"

namespace Nimbo {

// The shell's start-up, in three stages driven by AppManager, each in a
// fixed order since later steps rely on earlier ones (the registries are
// filled before anything is resolved, the main-thread dispatcher exists
// before the Android side delivers messages, the back stack listens before
// a screen pushes a handler, the view system has its bundle loader before
// the first view is entered):
//  1. Initialize, when the host object is created: analytics, the four
//     registrars, the main-thread dispatcher, the table read, the guide
//     module, the Android message handler, dragging off in the ray input
//     module, the key-code input module, the installed apps, the APK
//     bookkeeping, the back logic, the view system, the cloud endpoints.
//  2. Entry, before the first frame: the saved eye-protection and 3DoF
//     settings, then the registered start entry (IEntry).
//  3. LaterEntry, a routine the host runs as a framework task: audio,
//     offline voice, the saved settings and online voice, one at the end of
//     each of the first four frames.
// Features are reached through the interfaces they register (IGuideModule,
// ISettingLogic, IVoiceModules); one that is missing is logged by the
// container and its step does nothing. Main thread only; nothing here
// catches: an exception ends the stage.
class AppEntry {
public:
    static void Initialize();
    static void Entry();
    static Engine::Routine LaterEntry();
};

}  // namespace Nimbo
