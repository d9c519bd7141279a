#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "media/files/FileType.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// One file, folder or media item of a list (the file manager's folder, the
// video list, the photo list). Shared by reference between the shared file
// model, the lists and the list items; main thread only.
class FileData {
public:
    using RefreshCallback = std::function<void(FileData&)>;
    using ClickCallback = std::function<void(const std::string& fullPath)>;
    using DeleteCallback = std::function<void(const std::string& fullPath, Engine::GameObject* item)>;

    FileData(std::string path, Nimbo::FileType type, ClickCallback onClick);

    // Shown by a list item instead of the file name when not empty.
    std::string displayName;
    std::string fullPath;
    Nimbo::FileType fileType = Nimbo::FileType::Null;
    // The key of the entry's icon sprite (FileLogic::GetIconName).
    std::string icon;
    // A file's length in bytes; a folder's number of visible entries; -1 until set.
    int64_t fileSize = -1;
    // The record's position in the shared model's FileDataList when it was added.
    int32_t index = 0;
    std::shared_ptr<Engine::Texture2D> thumbnail;
    // Set by the list item that shows the record; the thumbnail loader calls it.
    RefreshCallback Refresh;
    ClickCallback OnClick;
    DeleteCallback DeleteEvent;

    const std::string& FullPath() const { return fullPath; }
    Nimbo::FileType FileType() const { return fileType; }
    // The last path component without its last extension ("/a/b.c.mp4" gives
    // "b.c"); empty for Null and Directory entries.
    std::string FileName() const;
    // The full path's extension with its dot; empty when there is none.
    std::string ExtensionName() const;
};

}  // namespace Nimbo
