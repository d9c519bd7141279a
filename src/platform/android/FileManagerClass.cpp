#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kFileManagerClass = "com.quorvel.glass.mobileapp.lib.orrin.FileManager";

}  // namespace

// The phone's media catalogue: made with the activity; MediaScan makes a new
// file known to the media index.
JavaClassDef DefineFileManager(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef files;
    files.name = kFileManagerClass;
    files.constructor = [](const JavaArgs& args) {
        RequireActivity(JavaArgAs<std::shared_ptr<JavaInstance>>(args, "FileManager.<init>"), "FileManager.<init>");
        return std::make_shared<JavaInstance>(kFileManagerClass);
    };
    files.methods["MediaScan"] = [core](JavaInstance&, const JavaArgs& args) {
        auto path = JavaArgAs<std::string>(args, "MediaScan");
        core->WithDevice([&](AndroidDevice& device) { device.mediaScans.push_back(path); });
        return JavaValue();
    };
    return files;
}

}  // namespace Platform
