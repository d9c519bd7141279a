#include "media/MediaClasses.h"

#include "framework/core/Container.h"
#include "media/ScreenCaptureFront.h"
#include "media/capture/Record.h"

namespace Nimbo {

void MediaClasses::Provide() {
    VadevFramework::Container::Regist<IScreenCapture, ScreenCaptureFront>();
    Record::RegistComponentType();
}

}  // namespace Nimbo
