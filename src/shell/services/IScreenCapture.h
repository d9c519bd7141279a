#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// A screenshot at once, or after the 3-2-1 countdown.
NIMBO_ENUM(ScreenshotType, int, Direct = 0, Wait = 1)

// The screenshots and screen recordings as the shell and the other features
// reach them: the media feature registers its front under this interface
// (MediaClasses). Main thread only.
class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    // ScreenshotManager.Use.
    virtual void Screenshot(ScreenshotType type) = 0;
    // ScreenRecordManager.Use and RecordStop.
    virtual void ScreenRecordUse() = 0;
    virtual void RecordStop() = 0;
    // ScreenRecordManager.isRecorder: a recording runs.
    virtual bool IsRecorder() const = 0;
};

}  // namespace Nimbo
