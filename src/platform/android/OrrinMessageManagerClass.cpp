/*
 * Builds a simulated Java class whose static methods read and change the state of the simulated
 * phone. Simple methods are bound to one AndroidDevice field by the getter, setter and Appender
 * helpers; the others check their arguments first and then work on the device inside WithDevice.
 * Where the phone would answer later, the method posts a message through the core after the state
 * has changed and itself returns null. The listener given to init is kept by the core, which each
 * method's closure shares.
 */
#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/base/JournalAppend.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kOrrinMessageManagerClass = "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager";
constexpr const char* kListenerInterface =
    "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager$OrrinSendMessageListener";

// A static method with one String argument that appends it to a device list.
JavaClassDef::StaticMethod Appender(std::shared_ptr<AndroidSideCore> core,
                                    std::vector<std::string> AndroidDevice::*list, std::string method) {
    // The list is a pointer to member, resolved against the device on each call, so one helper
    // serves different lists. The argument is read before WithDevice, so a wrong one throws
    // without touching the device.
    return [core = std::move(core), list, method = std::move(method)](const JavaArgs& args) {
        auto text = JavaArgAs<std::string>(args, method);
        core->WithDevice([&](AndroidDevice& device) { Engine::AppendToJournal(device.*list, text); });
        return JavaValue();
    };
}

}  // namespace

// The Android app's message manager: it takes the shell's message listener,
// receives the shell's JSON texts and answers its questions about the phone.
// Switching the voice instructions and asking for a permission answer with a
// message on the Java thread, as the phone does once the wearer has decided;
// so does an install request ("PACKAGE_UPDATE", AnswerInstallRequest).
JavaClassDef DefineOrrinMessageManager(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef manager;
    manager.name = kOrrinMessageManagerClass;
    manager.constructor = PlainConstructor(kOrrinMessageManagerClass);
    auto& methods = manager.staticMethods;

    methods["init"] = [core](const JavaArgs& args) {
        auto listener = JavaArgAs<std::shared_ptr<JavaProxy>>(args, "init");
        // The interface name must match exactly; a null listener is refused too, so init cannot be
        // used to remove one.
        if (!listener || listener->JavaInterface() != kListenerInterface)
            throw JavaException::IllegalArgument(std::string("init needs a ") + kListenerInterface);
        core->SetListener(std::move(listener));
        return JavaValue();
    };
    methods["onOrrinMessageReceive"] = [core](const JavaArgs& args) {
        auto text = JavaArgAs<std::string>(args, "onOrrinMessageReceive");
        // The text is recorded first, whatever it contains, and only then looked at as a possible
        // install request. That second step takes the core itself and runs outside this WithDevice
        // call.
        core->WithDevice([&](AndroidDevice& device) { Engine::AppendToJournal(device.sentTexts, text); });
        AnswerInstallRequest(core, text);
        return JavaValue();
    };
    methods["getSceneJson"] = DeviceGetter(core, &AndroidDevice::sceneJson, "getSceneJson");

    methods["controlAudioInstruct"] = [core](const JavaArgs& args) {
        auto open = JavaArgAs<bool>(args, "controlAudioInstruct");
        // The state is set before the message is posted, so a listener that asks
        // getAudioInstructStatus on receiving it sees the new value. The message repeats the
        // requested state in "open".
        core->WithDevice([open](AndroidDevice& device) { device.audioInstructOn = open; });
        core->Post(MessageText("CONTROL_AUDIO_INSTRUCT_RESULT", {{"open", open}, {"result", true}}));
        return JavaValue();
    };
    methods["getAudioInstructStatus"] = DeviceGetter(core, &AndroidDevice::audioInstructOn, "getAudioInstructStatus");

    methods["hasPermission"] = [core](const JavaArgs& args) {
        // A plain lookup by name: a permission the device does not hold, known or not, answers
        // false, and nothing is requested.
        auto type = JavaArgAs<std::string>(args, "hasPermission");
        return JavaValue(
            core->WithDevice([&](AndroidDevice& device) { return device.grantedPermissions.count(type) > 0; }));
    };
    methods["requestPermission"] = [core](const JavaArgs& args) {
        auto type = JavaArgAs<std::string>(args, "requestPermission");
        // Granting and reading back happen in one WithDevice call, so no other thread can change
        // the set in between. The answer is whether the permission is now held, not whether this
        // request granted it: with grantsPermissionRequests off, a permission granted earlier
        // still reports true and a new one reports false. A refusal takes nothing out of the set.
        bool granted = core->WithDevice([&](AndroidDevice& device) {
            if (device.grantsPermissionRequests) device.grantedPermissions.insert(type);
            return device.grantedPermissions.count(type) > 0;
        });
        // The outcome travels only in this message; the call itself returns null even when the
        // permission was already held.
        core->Post(MessageText("PERMISSION_REQUEST_RESULT", {{"type", type}, {"permissionResult", granted}}));
        return JavaValue();
    };

    methods["getSystemModel"] = DeviceGetter(core, &AndroidDevice::systemModel, "getSystemModel");
    methods["getBuildChannel"] = DeviceGetter(core, &AndroidDevice::buildChannel, "getBuildChannel");
    methods["getWindowServiceState"] =
        DeviceGetter(core, &AndroidDevice::windowServiceAvailable, "getWindowServiceState");
    methods["getUserToken"] = DeviceGetter(core, &AndroidDevice::userToken, "getUserToken");
    methods["getUserID"] = DeviceGetter(core, &AndroidDevice::userId, "getUserID");
    methods["getNimboEnv"] = DeviceGetter(core, &AndroidDevice::environment, "getNimboEnv");

    methods["change2DAndFinishApp"] = [core](const JavaArgs& args) {
        // The empty type list states that the method takes no arguments.
        JavaArgsAs<>(args, "change2DAndFinishApp");
        core->WithDevice([](AndroidDevice& device) { device.finishedTo2D = true; });
        return JavaValue();
    };
    // Sets its own field: it does not alter the orientation text, just as
    // setOrientation("THREEDOF") does not alter threeDof.
    methods["change3Dof"] = DeviceSetter(core, &AndroidDevice::threeDof, "change3Dof");
    methods["changeScreenRecord"] = DeviceSetter(core, &AndroidDevice::screenRecording, "changeScreenRecord");

    methods["setOrientation"] = [core](const JavaArgs& args) {
        auto orientation = JavaArgAs<std::string>(args, "setOrientation");
        // The three spellings are compared exactly, "LANDSPACE" included, so callers must send
        // them as they stand here. Any other text throws before the device is touched and the
        // former orientation remains.
        if (orientation != "LANDSPACE" && orientation != "PORTRAIT" && orientation != "THREEDOF")
            throw JavaException::IllegalArgument("setOrientation: unknown orientation");
        core->WithDevice([&](AndroidDevice& device) { device.orientation = orientation; });
        return JavaValue();
    };
    methods["getOrientation"] = DeviceGetter(core, &AndroidDevice::orientation, "getOrientation");
    // This setter and the getter below share one field, so a value set here is what
    // getPSensorMonitor reads.
    methods["setPSensorMonitor"] = DeviceSetter(core, &AndroidDevice::pSensorMonitor, "setPSensorMonitor");
    methods["getPSensorMonitor"] = DeviceGetter(core, &AndroidDevice::pSensorMonitor, "getPSensorMonitor");

    methods["openTmxApp"] = [core](const JavaArgs& args) {
        auto app = JavaArgsAs<std::string, JavaString>(args, "openTmxApp");
        // Each call adds a pair to the end, so openedApps keeps the order of the calls and
        // repeated openings.
        core->WithDevice(
            [&](AndroidDevice& device) { device.openedApps.emplace_back(std::get<0>(app), std::get<1>(app)); });
        return JavaValue();
    };
    methods["openDeepLink"] = Appender(core, &AndroidDevice::openedDeepLinks, "openDeepLink");
    methods["jumpSkillOauthPage"] = Appender(core, &AndroidDevice::openedSkillAuthPages, "jumpSkillOauthPage");
    return manager;
}

}  // namespace Platform
