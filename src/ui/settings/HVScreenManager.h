#pragma once

#include <optional>

#include "framework/core/Singleton.h"

namespace VadevFramework {

// Whether the phone's screen is in landscape: read from the Android side's
// orientation on first use; a different value is stored and told to the
// Android side (landscape for true, portrait for false). Main thread only.
class HVScreenManager : public Singleton<HVScreenManager> {
public:
    bool IsHorScreenEnable();
    void SetIsHorScreenEnable(bool value);
    // Forgets the value read (tests: a new Android side).
    void Forget() { m_IsHorScreenEnable.reset(); }

private:
    friend class Singleton<HVScreenManager>;
    HVScreenManager() = default;

    std::optional<bool> m_IsHorScreenEnable;
};

}  // namespace VadevFramework
