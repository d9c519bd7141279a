#pragma once

#include "shell/services/IScreenCapture.h"

namespace Nimbo {

// The capture managers behind the shell's IScreenCapture.
class ScreenCaptureFront : public IScreenCapture {
public:
    void Screenshot(ScreenshotType type) override;
    void ScreenRecordUse() override;
    void RecordStop() override;
    bool IsRecorder() const override;
};

}  // namespace Nimbo
