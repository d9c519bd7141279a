/*
 * Defines the Java class through which the shell lists media files and asks for thumbnails. The
 * list queries go straight to MediaCatalogueFiles and answer JSON text at once. Thumbnails go to
 * the worker held by the Java object itself, so each object has its own queue, and their answers
 * arrive later as messages.
 */
#include "platform/android/CatalogueThumbnails.h"
#include "platform/android/MediaCatalogueFiles.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

constexpr const char* kFileManagerClass = "com.quorvel.glass.mobileapp.lib.orrin.FileManager";

// One catalogue object: its own thumbnail worker.
class FileManagerObject : public JavaInstance {
public:
    explicit FileManagerObject(std::shared_ptr<AndroidSideCore> core)
        : JavaInstance(kFileManagerClass), thumbnails(std::move(core)) {}
    // Destroyed with the object, which drops the waiting jobs and blocks until a running one has
    // finished.
    CatalogueThumbnails thumbnails;
};

// The cast is unchecked: `self` must be an object made by the constructor in DefineFileManager.
CatalogueThumbnails& ThumbnailsOf(JavaInstance& self) { return static_cast<FileManagerObject&>(self).thumbnails; }

// A catalogue query without arguments.
JavaClassDef::InstanceMethod Query(std::string method, std::string (*answer)()) {
    // `answer` is a plain function pointer, so the lambdas passed below must not capture anything.
    return [method = std::move(method), answer](JavaInstance&, const JavaArgs& args) {
        JavaArgsAs<>(args, method);
        return JavaValue(answer());
    };
}

// A catalogue query of one day's photos.
JavaClassDef::InstanceMethod DayQuery(std::string method, bool cameraOnly) {
    return [method = std::move(method), cameraOnly](JavaInstance&, const JavaArgs& args) {
        return JavaValue(MediaCatalogueFiles::PhotosAtDate(JavaArgAs<std::string>(args, method), cameraOnly));
    };
}

}  // namespace

// Gives null for an empty pointer or an object of another class. The result is owned by the object
// and must not outlive it.
CatalogueThumbnails* CatalogueThumbnailsOf(const std::shared_ptr<JavaInstance>& object) {
    auto* files = dynamic_cast<FileManagerObject*>(object.get());
    return files ? &files->thumbnails : nullptr;
}

// The phone's media catalogue: made with the activity; it lists the storage
// root's videos and photos (MediaCatalogueFiles), renders thumbnails on its
// own worker and answers them as "LOAD_THUMBNAIL"; MediaScan makes a new
// file known to the media index.
JavaClassDef DefineFileManager(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef files;
    files.name = kFileManagerClass;
    files.constructor = [core](const JavaArgs& args) {
        RequireActivity(JavaArgAs<std::shared_ptr<JavaInstance>>(args, "FileManager.<init>"), "FileManager.<init>");
        return std::make_shared<FileManagerObject>(core);
    };
    auto& methods = files.methods;
    methods["MediaScan"] = [core](JavaInstance&, const JavaArgs& args) {
        auto path = JavaArgAs<std::string>(args, "MediaScan");
        // Just records the path. The list queries walk the folders anew at each call, so a file
        // shows up in them without this.
        core->WithDevice([&](AndroidDevice& device) { device.mediaScans.push_back(path); });
        return JavaValue();
    };
    methods["getAllVideosList"] = Query("getAllVideosList", &MediaCatalogueFiles::AllVideos);
    methods["getDCIMPhotosDateList"] =
        Query("getDCIMPhotosDateList", [] { return MediaCatalogueFiles::PhotoDates(true); });
    methods["getPhotosDateList"] = Query("getPhotosDateList", [] { return MediaCatalogueFiles::PhotoDates(false); });
    methods["getDCIMPhotosListAtDate"] = DayQuery("getDCIMPhotosListAtDate", true);
    methods["getLocalPhotosListAtDate"] = DayQuery("getLocalPhotosListAtDate", false);
    methods["getThumbnail"] = [](JavaInstance& self, const JavaArgs& args) {
        auto [uri, width, height, type, index] =
            JavaArgsAs<std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(args, "getThumbnail");
        // Returns without waiting for the picture. The answer repeats type and index, by which the
        // caller can match it to this request.
        ThumbnailsOf(self).Request(uri, width, height, type, index);
        return JavaValue();
    };
    methods["shutDownTreadPool"] = [](JavaInstance& self, const JavaArgs& args) {
        JavaArgsAs<>(args, "shutDownTreadPool");
        // Blocks the caller while a thumbnail is being rendered; the object takes new getThumbnail
        // calls afterwards.
        ThumbnailsOf(self).ShutDown();
        return JavaValue();
    };
    return files;
}

}  // namespace Platform
