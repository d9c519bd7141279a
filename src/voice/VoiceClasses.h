#pragma once

namespace Nimbo {

// Joins the voice feature to the shell, once, before the program starts:
// the registry's front goes into the container under
// IOfflineVoiceCommandLogic, the start-up calls' under IVoiceModules, the
// guided tour's spoken word under IGuideVoiceWords, and
// the registry is initialised when the start-up table read (the language
// table among it) has finished; the voice toast (view 28), its model and
// the voice word help page (view 41) are provided to the registry table;
// the sphere's component types are registered for the assistant panel's
// template.
class VoiceClasses {
public:
    VoiceClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
