#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/files/FileType.h"
#include "ui/files/MediaRecords.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace VadevFramework {

// One file, folder or media item of a list (the file manager's folder, the
// video list, the photo list), shared by reference between the shared file
// model, the lists and their rows. The list's owner sets the callbacks.
// Main thread only.
struct FileData {
    using RefreshCallback = std::function<void(FileData& data)>;
    using ClickCallback = std::function<void(const std::string& fullPath)>;
    using DeleteCallback = std::function<void(const std::string& fullPath, Engine::GameObject* item)>;

    FileData() = default;
    FileData(std::string path, VadevFramework::FileType type, ClickCallback onClick);

    // Shown by a row instead of the file name when not empty.
    std::string displayName;
    std::string fullPath;
    VadevFramework::FileType fileType = VadevFramework::FileType::Null;
    // A sprite name of the row's sprite table (FileLogic::GetIconName).
    std::string icon;
    // A file's length in bytes, a folder's number of visible entries; -1 until set.
    std::int64_t fileSize = -1;
    // The record's position in the shared model's list when it was added.
    std::int32_t index = 0;
    // The media record of a video or photo entry; null for other entries.
    std::shared_ptr<Video> video;
    std::shared_ptr<Photo> photo;
    // The entry's thumbnail once loaded.
    std::shared_ptr<Engine::Texture2D> thumbnail;
    // Set by the row that shows the record; the thumbnail loader calls it.
    RefreshCallback Refresh;
    // A tap on the row, with the full path.
    ClickCallback OnClick;
    // The file manager's delete request: the path and the row's node.
    DeleteCallback DeleteEvent;

    const std::string& FullPath() const { return fullPath; }
    VadevFramework::FileType FileType() const { return fileType; }
    // The last path component without its last extension ("/a/b.c.mp4"
    // gives "b.c"); empty for Null and Directory entries.
    std::string FileName() const;
    // The full path's extension with its dot; empty when there is none.
    std::string ExtensionName() const;
};

}  // namespace VadevFramework
