#pragma once

#include <memory>
#include <vector>

#include "ui/input/IInputter.h"

namespace VadevFramework {

// The key watcher over the engine's input. Monitors run from the last
// registered to the first; the same key may be registered more than once.
// While disabled no monitor runs and their processing flags stay as they
// were, so a key let go meanwhile ends in the first frame after enabling.
// Main thread only.
class KeycodeInputter final : public IInputter {
public:
    // One watched key and its three callbacks (each may be empty).
    class KeycodeMonitor {
    public:
        KeycodeMonitor(Engine::KeyCode code, Action begin, Action end, Action press)
            : m_BeginDelegate(std::move(begin)),
              m_EndDelegate(std::move(end)),
              m_PrecessingDelegate(std::move(press)),
              m_Keycode(code) {}

        // Held and new: begin; held: processing; let go: end.
        void Update();
        bool isPrecessing() const { return m_IsPrecessing; }

    private:
        Action m_BeginDelegate;
        Action m_EndDelegate;
        Action m_PrecessingDelegate;
        bool m_IsPrecessing = false;
        Engine::KeyCode m_Keycode;
    };

    KeycodeInputter() = default;

    bool isEnabled() const override { return m_IsEnable; }
    void SetEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeycodeMonitor(Engine::KeyCode code, Action begin, Action end, Action press) override {
        AddKeycodeMonitor(code, std::move(begin), std::move(end), std::move(press));
    }
    void AddKeycodeMonitor(Engine::KeyCode code, Action begin, Action end, Action press);
    void Release() override { m_MonitorList.reset(); }
    void Update() override;

private:
    // Made by the first registration.
    std::unique_ptr<std::vector<KeycodeMonitor>> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace VadevFramework
