#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "ScriptLine.h"
#include "ScriptReader.h"
#include "platform/android/AndroidSide.h"

namespace NimboHost {

// Plays a script into the simulated Android side: before each frame the
// host asks it to deliver the lines that are due, each through the side's
// Java thread and queued on the main thread before the frame runs; words
// said go to the side's recogniser, and "?views" lines to `reportViews`. A
// line is due once its delay in frames has run since the previous line was
// delivered; a "?views" line waits at least one frame, so that it reports
// after the lines before it were handled. Bad lines are logged with their
// number and skipped.
class ScriptPlayer {
public:
    ScriptPlayer(std::unique_ptr<ScriptReader> reader, Platform::AndroidSide& side,
                 std::function<void()> reportViews = {})
        : m_Reader(std::move(reader)), m_Side(side), m_ReportViews(std::move(reportViews)) {}

    // With `waitForInput`, waits for the next line when none has been read
    // yet, so that a run does not depend on how fast its input arrives, until
    // `giveUp` says so.
    void DeliverDue(bool waitForInput, const std::function<bool()>& giveUp = {});
    void FrameRan() { ++m_FramesSinceDelivery; }

private:
    std::unique_ptr<ScriptReader> m_Reader;
    Platform::AndroidSide& m_Side;
    std::function<void()> m_ReportViews;
    std::optional<ScriptLine> m_Pending;
    long m_FramesSinceDelivery = 0;
    long m_LineNumber = 0;
};

}  // namespace NimboHost
