#pragma once

#include <memory>
#include <stack>
#include <string>

#include <glm/glm.hpp>

#include "engine/base/Value.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventRegisterHelper.h"
#include "media/filemanager/IFileManagerView.h"
#include "ui/files/FileType.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The file manager's presenter. The start panel opens the photo list, the
// video list (view 26) or the folder browser at the storage root. A folder
// reading lists the visible subfolders, then videos and pictures, in the
// shared model's order, into the shared model (every entry, other files
// included, so an entry's index is its place in FileDataList) and the
// list; the path bar follows the folder. A tap on a video or picture opens
// its player at the entry's index; an entry's delete request shows the
// delete button on its row, and a tap on that deletes the file; the back key goes up a folder (its
// scroll position back), then to the start panel, then leaves the screen.
// Reading happens on the main thread when a folder is opened. Main thread
// only.
class FileManagerPresenter : public VadevFramework::PresenterBase<IFileManagerView>, public IFileManagerPresenter {
public:
    static constexpr float kPageStep = 846.0f;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void ReadNextDirectory(const std::string& path);
    void ReadBackDirectory(const std::string& path);
    void OpenFile(const std::string& path);
    void DeleteFile(const std::string& path, Engine::GameObject* item);
    void SetModelSortType(VadevFramework::SortType type);
    void PageUp();
    void PageDown();
    void OnBackBtnDown();
    void DirectoryBtnEvent();
    void ImageBtnEvent();
    void VideoBtnEvent();

    bool InStoragePlane() const { return m_InStoragePlane; }
    Engine::GameObject* DeleteBtn() const { return m_DeleteBtn.Get(); }

private:
    void CreateStorageList();
    void HideDeleteBtn();
    void RemoveEntry(const std::string& path);
    void OpenFolder(const std::string& path);
    void SetPathBar(const std::string& fullPath);
    void OnSpaceMode(int key, const Engine::ObjectArray& params);
    void RegisterVoices();
    void UnRegisterVoices();

    std::shared_ptr<IFileManagerModel> m_Model;
    std::stack<glm::vec2> m_DirectoryPos;
    bool m_InStoragePlane = true;
    bool m_LoadAllFile = false;
    std::string m_LocalDevice;
    Engine::Ref<Engine::GameObject> m_DeleteBtn;
    VadevFramework::EventRegisterHelper m_ShownListeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
