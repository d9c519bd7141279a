#pragma once

namespace Nimbo {

// The guided tour as start-up reaches it: the settings feature registers
// its module under this interface (SettingsClasses). Main thread only.
class IGuideModule {
public:
    virtual ~IGuideModule() = default;
    // Registers the guide engine's own triggers and commands; once, at start-up.
    virtual void Initialized() = 0;
    // True once the wearer has finished (or left) the tour.
    virtual bool IsFinishGuide() = 0;
    // Forgets the tour's progress, so that it runs from its beginning.
    virtual void ClearGuide() = 0;
    virtual void StartGuide() = 0;
};

}  // namespace Nimbo
