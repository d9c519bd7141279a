#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/rendering/NativeTextures.h"
#include "platform/android/PhoneHomePicture.h"
#include "platform/android/SimulatedClasses.h"

namespace Platform {
namespace {

constexpr const char* kScreenRecordWindowClass = "com.quorvel.glass.lucento.ScreenRecordWindow";
// The phone's screen in pixels, portrait; the picture is drawn at a quarter of it.
constexpr int kPhoneShort = 1080;
constexpr int kPhoneLong = 2400;
constexpr int kPictureScale = 4;

// The native texture ids of the screen-record windows.
std::atomic<std::intptr_t> s_NextScreenTexture{0x53520001};

// One mirror window of the phone's own launcher screen.
class ScreenRecordWindow : public JavaInstance {
public:
    ScreenRecordWindow() : JavaInstance(kScreenRecordWindowClass) {}

    bool open = false;
    bool handed = false;  // a picture of the texture has been handed over
    int frames = 0;
    std::intptr_t textureId = 0;
    std::vector<std::uint8_t> pixels;
};

ScreenRecordWindow& Window(JavaInstance& self) { return dynamic_cast<ScreenRecordWindow&>(self); }

bool Landscape(const std::shared_ptr<AndroidSideCore>& core) {
    return core->WithDevice([](AndroidDevice& device) {
        auto found = device.appOrientations.find("2DLauncher");
        return found != device.appOrientations.end() && found->second != 0;
    });
}

}  // namespace

// The mirror of the phone's own launcher screen: made without arguments;
// openWindow(name) starts it, updateTexture draws the next picture of the
// phone's home screen (with its frame number) into the window's native
// texture and answers the texture id, 0 until a picture had been handed
// over; getWidth and getHeight give the phone's screen in pixels for its
// current orientation (AndroidDevice::appOrientations of "2DLauncher"); closeWindow
// lets the texture go.
JavaClassDef DefineScreenRecordWindow(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef window;
    window.name = kScreenRecordWindowClass;
    window.constructor = [](const JavaArgs& args) {
        JavaArgsAs<>(args, std::string(kScreenRecordWindowClass) + ".<init>");
        return std::make_shared<ScreenRecordWindow>();
    };
    window.methods["openWindow"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgAs<JavaString>(args, "openWindow");
        ScreenRecordWindow& mirror = Window(self);
        mirror.open = true;
        if (mirror.textureId == 0) mirror.textureId = s_NextScreenTexture++;
        return JavaValue();
    };
    window.methods["closeWindow"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "closeWindow");
        ScreenRecordWindow& mirror = Window(self);
        if (mirror.textureId != 0) Engine::NativeTextures::Remove(mirror.textureId);
        mirror.open = false;
        mirror.handed = false;
        return JavaValue();
    };
    window.methods["updateTexture"] = [core](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "updateTexture");
        ScreenRecordWindow& mirror = Window(self);
        if (!mirror.open) return JavaValue(std::int32_t{0});
        const bool landscape = Landscape(core);
        const int width = (landscape ? kPhoneLong : kPhoneShort) / kPictureScale;
        const int height = (landscape ? kPhoneShort : kPhoneLong) / kPictureScale;
        DrawPhoneHome(width, height, landscape, ++mirror.frames, mirror.pixels);
        const bool had = mirror.handed;
        mirror.handed =
            Engine::NativeTextures::Hand(mirror.textureId, width, height, Engine::TextureFormat::RGB565, mirror.pixels);
        return JavaValue(had ? static_cast<std::int32_t>(mirror.textureId) : std::int32_t{0});
    };
    window.methods["getWidth"] = [core](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, "getWidth");
        return JavaValue(static_cast<std::int32_t>(Landscape(core) ? kPhoneLong : kPhoneShort));
    };
    window.methods["getHeight"] = [core](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, "getHeight");
        return JavaValue(static_cast<std::int32_t>(Landscape(core) ? kPhoneShort : kPhoneLong));
    };
    return window;
}

}  // namespace Platform
