#include <atomic>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/rendering/NativeTextures.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"
#include "platform/android/WindowPicture.h"

namespace Platform {
namespace {

constexpr const char* kWindowClass = "com.quorvel.glass.lucento.Window";
// The phone's screen in portrait; landscape swaps the two.
constexpr int kPhoneShortSide = 1080;
constexpr int kPhoneLongSide = 2400;
// The pictures are drawn at a quarter of the screen's size: the texture
// samples them over its whole size all the same.
constexpr int kPictureDivisor = 4;
// Native texture ids of the windows, far from the engine's own textures.
constexpr std::intptr_t kFirstWindowTexture = 0x57000;
constexpr int kFirstWindowDisplay = 2;

// One mirrored app's window on the phone: the app it runs, its display and
// the native texture its pictures go to, and how many it has drawn.
class WindowInstance : public JavaInstance {
public:
    WindowInstance() : JavaInstance(kWindowClass) {}

    std::string package;
    bool open = false;
    int frames = 0;
    std::intptr_t texture = 0;
    int display = 0;
};

WindowInstance& Self(JavaInstance& self) { return static_cast<WindowInstance&>(self); }

bool Landscape(const std::shared_ptr<AndroidSideCore>& core, const std::string& package) {
    return core->WithDevice([&](AndroidDevice& device) {
        auto found = device.appOrientations.find(package);
        return found != device.appOrientations.end() && found->second != 0;
    });
}

int Width(const std::shared_ptr<AndroidSideCore>& core, const std::string& package) {
    return Landscape(core, package) ? kPhoneLongSide : kPhoneShortSide;
}

int Height(const std::shared_ptr<AndroidSideCore>& core, const std::string& package) {
    return Landscape(core, package) ? kPhoneShortSide : kPhoneLongSide;
}

// The app's name in the installed list, else its package.
std::string AppName(const std::shared_ptr<AndroidSideCore>& core, const std::string& package) {
    return core->WithDevice([&](AndroidDevice& device) {
        for (const nlohmann::ordered_json& app : device.installedApps)
            if (app.value("packageName", "") == package) return app.value("appName", package);
        return package;
    });
}

// The next picture of an open window into its native texture.
void DrawNext(const std::shared_ptr<AndroidSideCore>& core, WindowInstance& window) {
    const int width = Width(core, window.package) / kPictureDivisor;
    const int height = Height(core, window.package) / kPictureDivisor;
    const auto pixels = WindowPicture::Draw(AppName(core, window.package), ++window.frames, width, height);
    Engine::NativeTextures::Hand(window.texture, width, height, Engine::TextureFormat::RGB565, pixels);
}

}  // namespace

// The window in which the phone runs one 2D app for the glasses: made
// without arguments; openWindow(package) starts the app on a display of its
// own; updateTexture draws the app's next picture (its name and the frame's
// number) into the window's native texture and answers the texture's id, 0
// from the call that draws the first picture back to openWindow; getWidth
// and getHeight are the phone's screen in the app's orientation
// (AndroidDevice::appOrientations); closeWindow lets the texture go.
// sendBackEvent and TouchEvent(xRatio, yRatio, action, x, y) reach the app.
JavaClassDef DefineWindow(const std::shared_ptr<AndroidSideCore>& core) {
    static std::atomic<std::intptr_t> s_NextTexture = kFirstWindowTexture;
    static std::atomic<int> s_NextDisplay = kFirstWindowDisplay;
    JavaClassDef def;
    def.name = kWindowClass;
    def.constructor = [](const JavaArgs& args) {
        JavaArgsAs<>(args, "Window.<init>");
        return std::make_shared<WindowInstance>();
    };
    def.methods["openWindow"] = [](JavaInstance& self, const JavaArgs& args) {
        WindowInstance& window = Self(self);
        window.package = JavaArgAs<std::string>(args, "openWindow");
        window.open = true;
        window.frames = 0;
        window.texture = s_NextTexture++;
        window.display = s_NextDisplay++;
        return JavaValue();
    };
    def.methods["closeWindow"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "closeWindow");
        WindowInstance& window = Self(self);
        if (window.texture != 0) Engine::NativeTextures::Remove(window.texture);
        window.open = false;
        window.texture = 0;
        return JavaValue();
    };
    def.methods["updateTexture"] = [core](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "updateTexture");
        WindowInstance& window = Self(self);
        if (!window.open) return JavaValue(std::int32_t{0});
        const bool hadPicture = window.frames > 0;
        DrawNext(core, window);
        return JavaValue(hadPicture ? static_cast<std::int32_t>(window.texture) : std::int32_t{0});
    };
    def.methods["getDisplayId"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "getDisplayId");
        return JavaValue(static_cast<std::int32_t>(Self(self).display));
    };
    def.methods["getWidth"] = [core](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "getWidth");
        return JavaValue(static_cast<std::int32_t>(Width(core, Self(self).package)));
    };
    def.methods["getHeight"] = [core](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "getHeight");
        return JavaValue(static_cast<std::int32_t>(Height(core, Self(self).package)));
    };
    def.methods["sendBackEvent"] = [](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, "sendBackEvent");
        return JavaValue();
    };
    def.methods["TouchEvent"] = [](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<float, float, std::int32_t, std::int32_t, std::int32_t>(args, "TouchEvent");
        return JavaValue();
    };
    return def;
}

}  // namespace Platform
