#pragma once

#include <string>

#include "engine/base/LifetimeToken.h"
#include "settings/guide/AbstractGuideCommand.h"

namespace Nimbo {

// Plays once the clip whose name the language table gives for [0]; with
// the finish-step flag [1] set (an integer above 0 or "true" in any case)
// the clip's end completes the step. Finishing stops the sound.
class PlayAudioCommand : public VadevFramework::AbstractGuideCommand {
public:
    static constexpr const char* kTypeName = "PlayAudioCommand";
    void SetParam(const Engine::ObjectArray& pv) override;
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    bool IsFinishStep() const { return m_IsFinishStep; }
    int SoundID() const { return m_SoundID; }

private:
    void StopSound();

    std::string m_ClipName;
    bool m_IsFinishStep = false;
    int m_SoundID = -1;
    Engine::LifetimeToken m_Token;
};

}  // namespace Nimbo
