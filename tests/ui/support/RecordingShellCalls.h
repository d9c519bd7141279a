/*
 * Stands in for the shell during tests by turning each command it receives into one line of text,
 * kept in call order, so a test can compare a whole sequence of calls with a list of strings.
 * Install creates the shared instance, hands it to ShellCallsHolder and returns it, which lets the
 * test read the lines and choose the orientation that is reported.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/services/IShellCalls.h"
#include "ui/services/ShellCallsHolder.h"

namespace NimboTest {

// The shell's calls as lines ("Change3Dof(true)", "StartOneShock(100, 200)"),
// installed while it lives.
class RecordingShellCalls final : public VadevFramework::IShellCalls {
public:
    static std::shared_ptr<RecordingShellCalls> Install() {
        auto calls = std::make_shared<RecordingShellCalls>();
        VadevFramework::ShellCallsHolder::Install(calls);
        return calls;
    }
    ~RecordingShellCalls() override = default;

    void Change3Dof(bool open) override {
        lines.push_back(std::string("Change3Dof(") + (open ? "true" : "false") + ")");
    }
    // The phone then reports its orientation as no longer landscape.
    void SetPhoneThreeDof() override {
        lines.push_back("SetPhoneThreeDof()");
        isLandscape = false;
    }
    void SetOrientation(bool landscape) override {
        // Only the request is recorded; isLandscape keeps its value, so GetOrientation still
        // reports what the test last set.
        lines.push_back(std::string("SetOrientation(") + (landscape ? "true" : "false") + ")");
    }
    // A query leaves no line, so reading the orientation never disturbs an expected sequence.
    bool GetOrientation() override { return isLandscape; }
    void StartOneShock(int milliseconds, int amplitude) override {
        lines.push_back("StartOneShock(" + std::to_string(milliseconds) + ", " + std::to_string(amplitude) + ")");
    }
    void ShowIconToast(int type, const std::string& text, float seconds) override {
        // std::to_string prints a float with six decimals, so 1.0f is recorded as "1.000000".
        lines.push_back("ShowIconToast(" + std::to_string(type) + ", " + text + ", " + std::to_string(seconds) + ")");
    }

    std::vector<std::string> lines;
    bool isLandscape = false;
};

}  // namespace NimboTest
