#pragma once

namespace Nimbo {

// Joins the voice feature to the shell, once, before the program starts:
// the registry's front goes into the container under
// IOfflineVoiceCommandLogic, and the registry is initialised when the
// start-up table read (the language table among it) has finished.
class VoiceClasses {
public:
    VoiceClasses() = delete;
    static void Provide();
};

}  // namespace Nimbo
