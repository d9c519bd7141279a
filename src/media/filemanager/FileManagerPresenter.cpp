/*
 * Drives the file manager view, which switches between a start panel with three buttons and a
 * folder list. Opening a folder goes through OpenFolder, which reads it, fills the shared model
 * and the view, and gives the rows handlers that lead back to ReadNextDirectory, OpenFile and
 * DeleteFile. m_InStoragePlane tells which panel is up and decides what Back and the page commands
 * do. m_DirectoryPos is a stack of scroll positions, pushed on the way into a folder or file and
 * popped by Back. Voice commands, the back action and the space mode listener are held only from
 * OnShowStart to OnHideStart.
 */
#include "media/filemanager/FileManagerPresenter.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Transform.h"
#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "media/catalogue/CatalogueLoader.h"
#include "media/filemanager/FilePathBar.h"
#include "media/filemanager/FolderReading.h"
#include "media/photos/IPhotoModel.h"
#include "media/settings/IVideoPlayerModel.h"
#include "shell/android/AndroidUtils.h"
#include "shell/commands/CommandFactory.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "shell/util/IRefreshModel.h"
#include "ui/files/FileLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::FileLogic;
using VadevFramework::FileType;
using Analytics = VadevFramework::SDKAdapter::DataAnalysisDefine;

constexpr const char* kFmAllFiles = "ALL_FILES";
constexpr float kFmToastSeconds = 3;
constexpr const char* kFmPageUpVoice = "PageUpVoice";
constexpr const char* kFmPageDownVoice = "PageDownVoice";
constexpr const char* kFmOpenVoice = "OpenVoice";
// RegisterVoices picks these by position: 0 opens the videos, 1 the images, 2 the folders. A
// change of order there or here would join a word to the wrong action.
constexpr const char* kFmVoiceTargets[] = {"Videos", "Images", "File path"};

// Built in one place so that OnShowStart pushes and OnHideStart pops the same binding.
BackLogic::Action FileManagerBack(FileManagerPresenter* presenter) {
    return BackLogic::Action::Bind<&FileManagerPresenter::OnBackBtnDown>(presenter);
}

std::string FmText(const char* key) { return VadevFramework::TDLanguageTable::Get(key); }

void FmUsage(const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(Analytics::NIMBO_FILE, label, {});
}

// The quit has to come before the enter, so that the new view is not among those being closed.
void EnterPlayer(ViewId view) {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(view), VadevFramework::EnterOptions::PushStack);
}

// The three settings go together: alpha alone would hide the panel but let it go on catching taps
// meant for the other one.
void ShowFmPanel(Engine::CanvasGroup* panel, bool shown) {
    if (!panel) return;
    panel->SetAlpha(shown ? 1.0f : 0.0f);
    panel->SetBlocksRaycasts(shown);
    panel->SetInteractable(shown);
}

}  // namespace

void FileManagerPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Model = VadevFramework::Container::Resolve<IFileManagerModel>();
    m_LocalDevice = FmText("Local Device");
    // Set so that the first show takes the branch in OnShowStart that builds the start panel.
    if (auto refresh = MediaRefreshModel()) refresh->SetRefreshFlag(true);
    if (auto* button = m_View->DirectoryBtn()) button->SetTapEvent([this] { DirectoryBtnEvent(); });
    if (auto* button = m_View->ImageBtn()) button->SetTapEvent([this] { ImageBtnEvent(); });
    if (auto* button = m_View->VideoBtn()) button->SetTapEvent([this] { VideoBtnEvent(); });
}

void FileManagerPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    auto refresh = MediaRefreshModel();
    // Lifts the keep-loaded rule, which makes CatalogueLoader::CancelLoadThumbnail return without
    // doing anything while the flag is set.
    if (refresh) refresh->SetKeepLoadFlag(false);
    BackLogic::Instance().Push(FileManagerBack(this));
    m_ShownListeners.Register(VadevFramework::ViewEventID::OnSpaceMode,
                              VadevFramework::OnEvent::Bind<&FileManagerPresenter::OnSpaceMode>(this));
    if (auto* swipe = m_View->SwipeList()) swipe->Enable();
    // With the flag cleared, folder, list and scroll position stay as they were. With the flag
    // set, or without a refresh model, browsing starts again from the root.
    if (!refresh || refresh->RefreshFlag()) {
        if (m_Model) m_Model->SetCurrentPath(m_Model->RootPath());
        CreateStorageList();
    }
    RegisterVoices();
}

void FileManagerPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (auto* swipe = m_View->SwipeList()) swipe->Disable();
    BackLogic::Instance().Pop(FileManagerBack(this));
    m_ShownListeners.UnRegisterAll();
    UnRegisterVoices();
}

// The open phrase and its targets are passed as language table texts, the two page commands as
// bare keys with an empty target. UnRegisterVoices has to build the same pairs to match them.
void FileManagerPresenter::RegisterVoices() {
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice) return;
    const std::string open = FmText(kFmOpenVoice);
    voice->RegisterVoice(
        open, [this] { VideoBtnEvent(); }, FmText(kFmVoiceTargets[0]), false);
    voice->RegisterVoice(
        open, [this] { ImageBtnEvent(); }, FmText(kFmVoiceTargets[1]), false);
    voice->RegisterVoice(
        open, [this] { DirectoryBtnEvent(); }, FmText(kFmVoiceTargets[2]), false);
    voice->RegisterVoice(
        kFmPageUpVoice, [this] { PageUp(); }, "", false);
    voice->RegisterVoice(
        kFmPageDownVoice, [this] { PageDown(); }, "", false);
}

void FileManagerPresenter::UnRegisterVoices() {
    auto voice = VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
    if (!voice) return;
    const std::string open = FmText(kFmOpenVoice);
    for (const char* target : kFmVoiceTargets) voice->UnRegisterVoice(open, FmText(target));
    voice->UnRegisterVoice(kFmPageUpVoice, "");
    voice->UnRegisterVoice(kFmPageDownVoice, "");
}

// Returns to the start panel: empties the model and the list, blanks the four path slots and their
// arrows, and hides the folder panel. CurrentPath is left alone, so OnShowStart sets it to the
// root beforehand.
void FileManagerPresenter::CreateStorageList() {
    ShowFmPanel(m_View->InitPanel(), true);
    if (m_Model) {
        m_Model->SetFileDic({});
        m_Model->SetFileDataList({});
    }
    m_View->SetDataProvider({});
    m_View->RefreshDataProvider();
    m_View->SetItemPosition({0.0f, 0.0f});
    m_DirectoryPos.push({0.0f, 0.0f});
    for (int i = 0; i < 4; ++i) m_View->SetTextToIndex(i, "", "", {});
    m_View->SetPathArrow(0);
    HideDeleteBtn();
    m_View->SetActiveNullFolderImg(false);
    ShowFmPanel(m_View->DirectoryPanel(), false);
    m_InStoragePlane = true;
}

void FileManagerPresenter::DirectoryBtnEvent() {
    // The method does not wait for the outcome of the request; the next press tests the permission
    // again. A refused press opens nothing and is not counted as usage.
    if (!AndroidUtils::HasPermission(kFmAllFiles)) {
        Toast::ShowIconToast(ToastType::warning, FmText("PermissionToast"), kFmToastSeconds);
        AndroidUtils::RequestPermission(kFmAllFiles);
        return;
    }
    ShowFmPanel(m_View->InitPanel(), false);
    ShowFmPanel(m_View->DirectoryPanel(), true);
    if (m_Model) ReadNextDirectory(m_Model->RootPath());
    FmUsage(Analytics::FILE_PATH);
}

void FileManagerPresenter::ImageBtnEvent() {
    // The photo list is opened through its command, whereas VideoBtnEvent enters the video list
    // directly.
    if (auto command = CommandFactory().Create("PhotoList", false)) command->Execute();
    FmUsage(Analytics::FILE_PHOTO);
}

void FileManagerPresenter::VideoBtnEvent() {
    EnterPlayer(ViewId::VideoListView);
    FmUsage(Analytics::FILE_VIDEO);
}

void FileManagerPresenter::ReadNextDirectory(const std::string& path) {
    HideDeleteBtn();
    std::error_code error;
    // The error code overload reports a failure without throwing. A path that has gone or is no
    // folder leaves the current list in place and pushes no position.
    if (!std::filesystem::is_directory(path, error)) return;
    // Saved before OpenFolder, which scrolls the list to the top.
    m_DirectoryPos.push(m_View->GetListAncPositon());
    OpenFolder(path);
}

// Takes the folder being left, not the one to open: the target is the parent that GetPath4Up
// derives from it.
void FileManagerPresenter::ReadBackDirectory(const std::string& path) {
    HideDeleteBtn();
    const std::string up = FileLogic::GetPath4Up(path);
    std::error_code error;
    if (!std::filesystem::is_directory(up, error)) return;
    OpenFolder(up);
}

// Reads the folder and replaces the model's dictionary and list, the rows and the path bar in one
// go. The handlers capture this, so the presenter must outlive the rows that hold them.
void FileManagerPresenter::OpenFolder(const std::string& path) {
    if (!m_Model) return;
    m_LoadAllFile = false;
    const FolderHandlers handlers{
        [this](const std::string& folder) { ReadNextDirectory(folder); },
        [this](const std::string& file) { OpenFile(file); },
        [this](const std::string& file, Engine::GameObject* item) { DeleteFile(file, item); },
    };
    FolderListing listing = ReadFolder(path, m_Model->SortType(), handlers);
    std::map<std::string, FileDataRef> dic;
    // Filled before the entries are moved into the model. Dictionary and list share the same entry
    // objects, so a change made through one shows in the other.
    for (const FileDataRef& entry : listing.entries) dic[entry->fullPath] = entry;
    m_Model->SetFileDic(std::move(dic));
    m_Model->SetFileDataList(std::move(listing.entries));
    // Taken now because the next line moves the list away.
    const bool empty = listing.shown.empty();
    m_View->SetDataProvider(std::move(listing.shown));
    // CurrentPath follows only a folder that could be listed; otherwise Back still starts from the
    // last one that was.
    if (listing.listed) m_Model->SetCurrentPath(listing.fullPath);
    m_View->SetActiveNullFolderImg(empty);
    SetPathBar(listing.fullPath);
    m_View->RefreshDataProvider();
    m_View->SetItemPosition({0.0f, 0.0f});
    m_InStoragePlane = false;
    m_LoadAllFile = true;
}

// Relies on OpenFolder having tested m_Model. The root goes through FolderFullPath so that it has
// the same form as the listing's full path when the two are compared.
void FileManagerPresenter::SetPathBar(const std::string& fullPath) {
    const std::string root = FolderFullPath(m_Model->RootPath());
    const PathBar bar = MakePathBar(fullPath, root, m_LocalDevice);
    for (int i = 0; i < 4; ++i) {
        const auto& slot = bar.slots[static_cast<std::size_t>(i)];
        if (!slot) continue;
        IFileManagerView::SlotAction action;
        // ReadBackDirectory opens the parent of the path it is given, ReadNextDirectory the path
        // itself, so the flag decides which folder a tap on this slot leads to.
        if (slot->goesUp)
            action = [this](const std::string& target) { ReadBackDirectory(target); };
        else
            action = [this](const std::string& target) { ReadNextDirectory(target); };
        m_View->SetTextToIndex(i, slot->text, slot->path, std::move(action));
    }
    m_View->SetPathArrow(bar.arrows);
}

// Only paths in the current dictionary open, since the viewer and the player are told an index
// rather than a path. Files that are neither image nor movie do nothing.
void FileManagerPresenter::OpenFile(const std::string& path) {
    HideDeleteBtn();
    if (!m_Model) return;
    const auto found = m_Model->FileDic().find(path);
    if (found == m_Model->FileDic().end()) return;
    const int index = found->second->index;
    switch (FileLogic::ClassifyAtPath(path)) {
        case FileType::Image:
            m_DirectoryPos.push(m_View->GetListAncPositon());
            // The index is set before the view is entered, so that it is in place when the view
            // starts.
            if (auto photos = VadevFramework::Container::Resolve<IPhotoModel>()) photos->SetIndex(index);
            EnterPlayer(ViewId::PhotoView);
            break;
        case FileType::Movie:
            m_DirectoryPos.push(m_View->GetListAncPositon());
            if (auto videos = VadevFramework::Container::Resolve<IVideoPlayerModel>()) videos->SetIndex(index);
            EnterPlayer(ViewId::VideoPlayerView);
            break;
        default: break;
    }
}

// Deletes nothing yet: it moves the delete button onto the row, and a tap on that button removes
// the entry.
void FileManagerPresenter::DeleteFile(const std::string& path, Engine::GameObject* item) {
    // Gives back a button still sitting on another row before one is taken, so that at most one
    // row offers deletion.
    HideDeleteBtn();
    Engine::GameObject* button = m_View->TakeDeleteBtn();
    if (!button) return;
    m_DeleteBtn = Engine::Ref<Engine::GameObject>(button);
    if (item) button->transform()->SetParent(item->transform(), false);
    // The button keeps its local values when it changes parent, so position and scale are set
    // afresh here; the anchored position then places it 370 units along x from its anchor.
    button->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform()))
        rect->SetAnchoredPosition({370.0f, 0.0f});
    button->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    button->SetActive(true);
    if (auto* tap = button->GetComponent<VadevFramework::UIOnHoverTap>())
        tap->SetTapEvent([this, path] {
            HideDeleteBtn();
            RemoveEntry(path);
        });
}

// Takes the entry out of the list and the dictionary, gives the view the rows worked out anew,
// then deletes the file. Entries must not be null, as the comparison dereferences them.
void FileManagerPresenter::RemoveEntry(const std::string& path) {
    if (!m_Model) return;
    auto& entries = m_Model->FileDataList();
    std::erase_if(entries, [&path](const FileDataRef& entry) { return entry->fullPath == path; });
    m_Model->FileDic().erase(path);
    // Runs after the erase so that the numbering fits the shortened list; OpenFile passes these
    // indices on.
    m_View->SetDataProvider(RenumberAndFilterShown(entries));
    FileLogic::DeleteFile(path);
    m_View->RefreshDataProvider();
}

// May be called at any time: with no button out, or after an earlier call has cleared m_DeleteBtn,
// it returns at once.
void FileManagerPresenter::HideDeleteBtn() {
    Engine::GameObject* button = m_DeleteBtn.Get();
    if (!button || !button->activeSelf()) return;
    // Cleared before the button goes back, so that its next use does not start with the old path's
    // handler.
    if (auto* tap = button->GetComponent<VadevFramework::UIOnHoverTap>()) tap->SetTapEvent({});
    button->SetActive(false);
    m_View->ReturnDeleteBtn(button);
    m_DeleteBtn = {};
}

void FileManagerPresenter::SetModelSortType(VadevFramework::SortType type) {
    if (m_Model) m_Model->SetSortType(type);
}

void FileManagerPresenter::PageUp() {
    // The start panel has no rows to scroll, so page commands do nothing there.
    if (m_InStoragePlane) return;
    if (auto* swipe = m_View->SwipeList()) swipe->IncrementDOAnchorPosY(-kPageStep);
}

void FileManagerPresenter::PageDown() {
    if (m_InStoragePlane) return;
    if (auto* swipe = m_View->SwipeList()) swipe->IncrementDOAnchorPosY(kPageStep);
}

// Goes back one step: from the start panel out of the view, from the root folder to the start
// panel, from a deeper folder to its parent.
void FileManagerPresenter::OnBackBtnDown() {
    if (m_InStoragePlane) {
        // Lets the next show keep the start panel as it is, unless the flag has been set again by
        // then.
        if (auto refresh = MediaRefreshModel()) refresh->SetRefreshFlag(false);
        VadevFramework::UIManager::Instance().Pop();
        return;
    }
    // Both paths are brought to full form first, so that two spellings of the root still compare
    // equal.
    if (!m_Model || FolderFullPath(m_Model->CurrentPath()) == FolderFullPath(m_Model->RootPath())) {
        CreateStorageList();
        return;
    }
    glm::vec2 position{0.0f, 0.0f};
    if (!m_DirectoryPos.empty()) {
        position = m_DirectoryPos.top();
        m_DirectoryPos.pop();
    }
    ReadBackDirectory(m_Model->CurrentPath());
    // Must follow ReadBackDirectory, which scrolls to the top. A list at (0, 300) when a folder
    // was opened had that position pushed; Back pops it, the parent opens at (0, 0), and this line
    // returns it to (0, 300).
    m_View->SetItemPosition(position);
}

// Restarts the swipe handling by turning it off and on; the rows and the current folder are not
// touched.
void FileManagerPresenter::OnSpaceMode(int, const Engine::ObjectArray&) {
    if (auto* swipe = m_View->SwipeList()) {
        swipe->Disable();
        swipe->Enable();
    }
}

}  // namespace Nimbo
