#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/files/FileData.h"
#include "ui/files/FileType.h"

namespace Nimbo {

using FileDataRef = std::shared_ptr<VadevFramework::FileData>;

// The one shared model of the records a local list shows: the file
// manager's folder, or the video list's videos, or the photo list's
// pictures. The players step through FileDataList. Each screen that fills
// the lists replaces them; nothing else clears them. Main thread only.
class IFileManagerModel {
public:
    virtual ~IFileManagerModel() = default;

    // The file manager's folder, by full path.
    virtual std::map<std::string, FileDataRef>& FileDic() = 0;
    virtual void SetFileDic(std::map<std::string, FileDataRef> records) = 0;
    // The current ordered list; a record's index is its position here.
    virtual std::vector<FileDataRef>& FileDataList() = 0;
    virtual void SetFileDataList(std::vector<FileDataRef> records) = 0;
    // The same records in groups (the video list: one; the photo list: one per date).
    virtual std::vector<std::vector<FileDataRef>>& FileDataListByDate() = 0;
    virtual void SetFileDataListByDate(std::vector<std::vector<FileDataRef>> groups) = 0;
    // The storage root: on the phone the data folder cut before "/Android".
    virtual const std::string& RootPath() = 0;
    virtual const std::string& CurrentPath() const = 0;
    virtual void SetCurrentPath(std::string path) = 0;
    // The order of the next folder reading.
    virtual VadevFramework::SortType SortType() const = 0;
    virtual void SetSortType(VadevFramework::SortType type) = 0;
};

}  // namespace Nimbo
