#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace NimboTest {

// A component that writes every hook it receives, as "<object>.<Hook>", to
// one log shared by all recorders; a test reads it with Take.
class HookRecorder : public Engine::MonoBehaviour {
public:
    // Runs once, inside the next Update.
    std::function<void()> nextUpdate;

    // The entries so far, separated by blanks; the log is emptied.
    static std::string Take();
    // Adds a marker of the test's own (a frame boundary, say).
    static void Note(std::string_view text);
    static void Clear();

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override;
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool pause) override {
        Record(pause ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }
    void OnApplicationFocus(bool focus) override {
        Record(focus ? "OnApplicationFocus(true)" : "OnApplicationFocus(false)");
    }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }

private:
    void Record(std::string_view hook);
    static std::vector<std::string>& Entries();
};

// An engine test whose recorders start with an empty log.
class RecordingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HookRecorder::Clear();
    }
};

}  // namespace NimboTest
