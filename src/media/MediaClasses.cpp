#include "media/MediaClasses.h"

#include "framework/core/Container.h"
#include "media/ScreenCaptureFront.h"
#include "media/capture/Record.h"
#include "media/files/FileManagerModel.h"

namespace Nimbo {

void MediaClasses::Provide() {
    VadevFramework::Container::Regist<IScreenCapture, ScreenCaptureFront>();
    Record::RegistComponentType();
    VadevFramework::Container::RegistSingleton<IFileManagerModel, FileManagerModel>();
}

}  // namespace Nimbo
