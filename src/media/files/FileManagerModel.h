#pragma once

#include <utility>

#include "media/files/IFileManagerModel.h"

namespace Nimbo {

// The shared IFileManagerModel, one per process (MediaClasses registers
// it). A new one holds empty lists, NameOrder, and the app's data folder as
// its current folder and stored root.
class FileManagerModel : public IFileManagerModel {
public:
    FileManagerModel();

    std::map<std::string, FileDataRef>& FileDic() override { return m_FileDic; }
    void SetFileDic(std::map<std::string, FileDataRef> records) override { m_FileDic = std::move(records); }
    std::vector<FileDataRef>& FileDataList() override { return m_FileDataList; }
    void SetFileDataList(std::vector<FileDataRef> records) override { m_FileDataList = std::move(records); }
    std::vector<std::vector<FileDataRef>>& FileDataListByDate() override { return m_FileDataListByDate; }
    void SetFileDataListByDate(std::vector<std::vector<FileDataRef>> groups) override {
        m_FileDataListByDate = std::move(groups);
    }
    // On Android the data folder cut before its first "/Android" (the data
    // folder itself when it has none), stored; elsewhere the stored root.
    const std::string& RootPath() override;
    const std::string& CurrentPath() const override { return m_CurrentPath; }
    void SetCurrentPath(std::string path) override { m_CurrentPath = std::move(path); }
    VadevFramework::SortType SortType() const override { return m_SortType; }
    void SetSortType(VadevFramework::SortType type) override { m_SortType = type; }

private:
    std::map<std::string, FileDataRef> m_FileDic;
    std::vector<FileDataRef> m_FileDataList;
    std::vector<std::vector<FileDataRef>> m_FileDataListByDate;
    std::string m_RootPath;
    std::string m_CurrentPath;
    VadevFramework::SortType m_SortType = VadevFramework::SortType::NameOrder;
};

}  // namespace Nimbo
