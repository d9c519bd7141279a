/*
 * Simulates a vibrator by bookkeeping: a call is checked, turned into a line of text and recorded
 * in the shared device state. The three start methods end in one helper, which updates the counter
 * and the description within a single WithDevice call. Argument checks come before that helper, so
 * a rejected call leaves both fields as they were.
 */
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kVibratorControllerClass = "com.quorvel.glass.mobileapp.lib.orrin.VibratorController";
constexpr int kDefaultAmplitude = -1;  // the vibrator's own strength

void Vibrated(const std::shared_ptr<AndroidSideCore>& core, std::string description) {
    core->WithDevice([&](AndroidDevice& device) {
        ++device.vibrations;
        // Keeps the latest description alone; the counter is what tells two identical calls in a
        // row apart.
        device.lastVibration = std::move(description);
    });
}

}  // namespace

// The phone's vibrator: made with the activity; one vibration of a given
// time, a repeated pattern, or one shot of a time and amplitude (1 to 255, or -1 for the
// vibrator's default).
JavaClassDef DefineVibratorController(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef vibrator;
    vibrator.name = kVibratorControllerClass;
    vibrator.constructor = [](const JavaArgs& args) {
        RequireActivity(JavaArgAs<std::shared_ptr<JavaInstance>>(args, "VibratorController.<init>"),
                        "VibratorController.<init>");
        // The activity is checked but not stored, and the object carries no state: the methods
        // reach the device through their captured core.
        return std::make_shared<JavaInstance>(kVibratorControllerClass);
    };
    vibrator.methods["StartShock"] = [core](JavaInstance&, const JavaArgs& args) {
        auto time = JavaArgAs<std::int32_t>(args, "StartShock");
        Vibrated(core, "StartShock(" + std::to_string(time) + ")");
        return JavaValue();
    };
    vibrator.methods["StartCycleShock"] = [core](JavaInstance&, const JavaArgs& args) {
        auto call = JavaArgsAs<JavaLongArray, std::int32_t>(args, "StartCycleShock");
        // Records the pattern's length, not its values: four steps and a second argument of 0 give
        // "StartCycleShock(4 steps, 0)".
        Vibrated(core, "StartCycleShock(" + std::to_string(std::get<0>(call).size()) + " steps, " +
                           std::to_string(std::get<1>(call)) + ")");
        return JavaValue();
    };
    vibrator.methods["StartOneShock"] = [core](JavaInstance&, const JavaArgs& args) {
        auto call = JavaArgsAs<std::int32_t, std::int32_t>(args, "StartOneShock");
        int amplitude = std::get<1>(call);
        // Since -1 is the one value let through outside the range, 0, 256 and -2 all throw; the
        // time is not checked.
        if (amplitude != kDefaultAmplitude && (amplitude < 1 || amplitude > 255))
            throw JavaException::IllegalArgument("StartOneShock: amplitude must be 1 to 255, or -1");
        Vibrated(core, "StartOneShock(" + std::to_string(std::get<0>(call)) + ", " + std::to_string(amplitude) + ")");
        return JavaValue();
    };
    return vibrator;
}

}  // namespace Platform
