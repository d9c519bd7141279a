/*
 * Exposes a native video player to the Java side as a table of named methods. A call arrives with
 * the Java object and its arguments; the entry converts the arguments, finds the player inside
 * that object and forwards to it, so the entries themselves hold no playback state. Action and
 * Getter build the entries without arguments, while those with arguments are written out. Calls
 * that depend on time are passed the clock's reading.
 */
#include "engine/core/Time.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/VideoPluginPlayer.h"

namespace Platform {
namespace {

constexpr const char* kVideoPluginClass = "com.quorvel.IJKOrrinPlugin.VideoPlugin";

// One Java player object: a VideoPluginPlayer of its own.
class VideoPluginObject : public JavaInstance {
public:
    VideoPluginObject() : JavaInstance(kVideoPluginClass) {}
    VideoPluginPlayer player;
};

// The cast is unchecked and relies on the constructor below making VideoPluginObject instances;
// putting these methods on another class's definition would break it.
VideoPluginPlayer& PlayerOf(JavaInstance& self) { return static_cast<VideoPluginObject&>(self).player; }

// The player's clock: the frame loop's unscaled seconds, read on the calling (main) thread.
double Now() { return Engine::Time::unscaledTime(); }

// A method without arguments or result.
JavaClassDef::InstanceMethod Action(std::string method, void (*act)(VideoPluginPlayer& player)) {
    // The name is captured by value because the returned function outlives this call. A plain
    // function pointer takes lambdas without captures, so an action has just the player and
    // globals such as Now() to work with.
    return [method = std::move(method), act](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        act(PlayerOf(self));
        return JavaValue();
    };
}

// A method without arguments that answers one value.
template <class R>
JavaClassDef::InstanceMethod Getter(std::string method, R (*get)(VideoPluginPlayer& player)) {
    return [method = std::move(method), get](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        return JavaValue(get(PlayerOf(self)));
    };
}

}  // namespace

VideoPluginPlayer* VideoPluginPlayerOf(const std::shared_ptr<JavaInstance>& object) {
    // Unlike PlayerOf, this accepts any Java object: the dynamic_cast gives null for another class
    // or an empty pointer. The returned pointer leads into the object, so the caller must keep
    // that object alive while using it.
    auto* plugin = dynamic_cast<VideoPluginObject*>(object.get());
    return plugin ? &plugin->player : nullptr;
}

// The phone's native video player: made without arguments, given its
// callback with "init", then fed a file and a texture with "loadVideo".
JavaClassDef DefineVideoPlugin(const std::shared_ptr<AndroidSideCore>& /*core*/) {
    JavaClassDef plugin;
    plugin.name = kVideoPluginClass;
    plugin.constructor = [](const JavaArgs& args) {
        JavaArgsAs<>(args, "VideoPlugin.<init>");
        return std::make_shared<VideoPluginObject>();
    };
    auto& methods = plugin.methods;
    methods["init"] = [](JavaInstance& self, const JavaArgs& args) {
        auto callback = JavaArgAs<std::shared_ptr<JavaProxy>>(args, "init");
        // A null proxy is refused before it reaches the player, and the callback set earlier stays
        // in place.
        if (!callback) throw JavaException::NullPointer("init without a callback");
        PlayerOf(self).SetCallback(std::move(callback));
        return JavaValue();
    };
    methods["loadVideo"] = [](JavaInstance& self, const JavaArgs& args) {
        // The order matters: texture, width and height share one type, so a swap would still
        // compile.
        auto [path, texture, width, height] =
            JavaArgsAs<std::string, std::int32_t, std::int32_t, std::int32_t>(args, "loadVideo");
        PlayerOf(self).Load(path, texture, width, height);
        return JavaValue();
    };
    methods["setLoopType"] = [](JavaInstance& self, const JavaArgs& args) {
        PlayerOf(self).SetLoop(JavaArgAs<bool>(args, "setLoopType"));
        return JavaValue();
    };
    methods["seekTo"] = [](JavaInstance& self, const JavaArgs& args) {
        PlayerOf(self).SeekTo(JavaArgAs<float>(args, "seekTo"), Now());
        return JavaValue();
    };
    methods["setSpeed"] = [](JavaInstance& self, const JavaArgs& args) {
        PlayerOf(self).SetSpeed(JavaArgAs<float>(args, "setSpeed"), Now());
        return JavaValue();
    };
    methods["setAudioTrack"] = [](JavaInstance& self, const JavaArgs& args) {
        PlayerOf(self).SetAudioTrack(JavaArgAs<std::int32_t>(args, "setAudioTrack"));
        return JavaValue();
    };
    // The clock is read when the method is called, not when the table is built, so the player gets
    // the time of the call.
    methods["play"] = Action("play", [](VideoPluginPlayer& player) { player.Play(Now()); });
    methods["pause"] = Action("pause", [](VideoPluginPlayer& player) { player.Pause(Now()); });
    methods["stop"] = Action("stop", [](VideoPluginPlayer& player) { player.Stop(); });
    methods["release"] = Action("release", [](VideoPluginPlayer& player) { player.Release(); });
    methods["updateTexture"] = Action("updateTexture", [](VideoPluginPlayer& player) { player.UpdateTexture(); });
    // The result type is spelled out because it cannot be deduced from a lambda, which converts to
    // a function pointer only once R is known.
    methods["getSpeed"] = Getter<float>("getSpeed", [](VideoPluginPlayer& player) { return player.Speed(); });
    methods["getDuration"] =
        Getter<std::int64_t>("getDuration", [](VideoPluginPlayer& player) { return player.DurationMs(); });
    methods["getCurrentDuration"] =
        Getter<std::int64_t>("getCurrentDuration", [](VideoPluginPlayer& player) { return player.PositionMs(Now()); });
    // The braces refuse a narrowing conversion, so a count type wider than 32 bits would fail to
    // compile here.
    methods["getAudioTrackCount"] = Getter<std::int32_t>(
        "getAudioTrackCount", [](VideoPluginPlayer& player) { return std::int32_t{player.AudioTrackCount()}; });
    methods["isUpdateFrame"] =
        Getter<bool>("isUpdateFrame", [](VideoPluginPlayer& player) { return player.IsUpdateFrame(Now()); });
    return plugin;
}

}  // namespace Platform
