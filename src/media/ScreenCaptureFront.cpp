/*
 * Forwards each call to a manager's single instance and keeps no state: Screenshot goes to
 * ScreenshotManager, the rest to ScreenRecordManager, so IsRecorder and RecordStop concern the
 * same recorder.
 */
#include "media/ScreenCaptureFront.h"

#include "media/capture/ScreenRecordManager.h"
#include "media/capture/ScreenshotManager.h"

namespace Nimbo {

void ScreenCaptureFront::Screenshot(ScreenshotType type) { ScreenshotManager::Instance().Use(type); }

void ScreenCaptureFront::ScreenRecordUse() { ScreenRecordManager::Instance().Use(); }

void ScreenCaptureFront::RecordStop() { ScreenRecordManager::Instance().RecordStop(); }

bool ScreenCaptureFront::IsRecorder() const { return ScreenRecordManager::Instance().IsRecorder(); }

}  // namespace Nimbo
