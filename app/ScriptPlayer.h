#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ScriptLine.h"
#include "ScriptReader.h"
#include "platform/android/AndroidSide.h"

namespace NimboHost {

// Plays a script into the simulated Android side: before each frame the
// host asks it to deliver the lines that are due, each through the side's
// Java thread and queued on the main thread before the frame runs; words
// said go to the side's recogniser, "aim" lines to HostPointer,
// "?views" lines to `reportViews` and "store" lines to `tapStoreApp`. A
// line is due once its delay in frames has run since the previous line was
// delivered; a "?views" line waits at least one frame, so that it reports
// after the lines before it were handled. Bad and over-long lines are logged
// with their number and skipped. When the input fails to read, that is
// logged once, naming the input as `inputName` does ("the script FILE",
// "standard input"), and Failed becomes true.
class ScriptPlayer {
public:
    ScriptPlayer(std::unique_ptr<ScriptReader> reader, std::string inputName, Platform::AndroidSide& side,
                 std::function<void()> reportViews = {}, std::function<void(const std::string& appId)> tapStoreApp = {})
        : m_Reader(std::move(reader)),
          m_InputName(std::move(inputName)),
          m_Side(side),
          m_ReportViews(std::move(reportViews)),
          m_TapStoreApp(std::move(tapStoreApp)) {}

    // With `waitForInput`, waits for the next line when none has been read
    // yet, so that a run does not depend on how fast its input arrives, until
    // `giveUp` says so; it first waits for the Android side to hand over what
    // it posted during the last frame.
    void DeliverDue(bool waitForInput, const std::function<bool()>& giveUp = {});
    void FrameRan() { ++m_FramesSinceDelivery; }
    bool Failed() const { return m_Failed; }

private:
    // Every playing media player reaches its end.
    void EndPlayback() const;
    // The phone closes the page it opened last: "CLOSEWEB" with that window's id.
    void CloseLastWebView();
    // The phone's own screen turns, and its Android side reports the
    // rotation of the launcher's mirror ("2DLauncher": 1 landscape, 0 portrait).
    void Skip(const std::string& reason) const;
    void NoteFailure();

    std::unique_ptr<ScriptReader> m_Reader;
    std::string m_InputName;
    Platform::AndroidSide& m_Side;
    std::function<void()> m_ReportViews;
    std::function<void(const std::string& appId)> m_TapStoreApp;
    std::optional<ScriptLine> m_Pending;
    long m_FramesSinceDelivery = 0;
    long m_LineNumber = 0;
    bool m_Failed = false;
};

}  // namespace NimboHost
