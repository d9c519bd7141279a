#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kClassName = "android.media.MediaScannerConnection";

// scanFile(Context, String[] paths, String[] mimeTypes, OnScanCompletedListener): the MIME types and the
// listener may be null.
void CheckScanFile(const JavaArgs& args) {
    const bool shaped = args.size() == 4 && args[1].As<JavaStringArray>() &&
                        (args[2].IsNull() || args[2].As<JavaStringArray>()) &&
                        (args[3].IsNull() || args[3].As<std::shared_ptr<JavaProxy>>());
    if (!shaped) throw JavaException::NoSuchMethod("scanFile" + JavaSignature(args));
    const auto* activity = args[0].As<std::shared_ptr<JavaInstance>>();
    RequireActivity(activity ? *activity : nullptr, "scanFile");
}

}  // namespace

// The system's media scanner: scanFile makes the files at the paths (a
// folder: the files in it) known to the media index, as FileManager's
// MediaScan does.
JavaClassDef DefineMediaScannerConnection(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef scanner;
    scanner.name = kClassName;
    scanner.staticMethods["scanFile"] = [core](const JavaArgs& args) {
        CheckScanFile(args);
        const JavaStringArray paths = *args[1].As<JavaStringArray>();
        core->WithDevice([&](AndroidDevice& device) {
            device.mediaScans.insert(device.mediaScans.end(), paths.begin(), paths.end());
        });
        return JavaValue();
    };
    return scanner;
}

}  // namespace Platform
