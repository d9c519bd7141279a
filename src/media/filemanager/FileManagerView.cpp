/*
 * Binds the file manager's panels, list and path bar to their objects in the template when the
 * view is created; later calls work through those references and skip a part that was not found.
 * SetDataProvider only stores the entries, then RefreshDataProvider passes their count to the
 * list, and the list asks RowAt for its rows. SetTextToIndex keeps a path slot's text, path and
 * action under one slot number, which TapSlot uses to call the action. The delete button comes
 * from a pool registered in OnCreate, so that has to run first.
 */
#include "media/filemanager/FileManagerView.h"

#include <cstddef>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "media/lists/MediaListAnim.h"
#include "ui/files/ItemRender.h"

namespace Nimbo {
namespace {

constexpr const char* kFmInitPanel = "PnlMain/WindowsRoot/InitPanel";
constexpr const char* kFmFolderPanel = "PnlMain/WindowsRoot/TempWindow";
constexpr const char* kFmListContainer = "PnlMain/WindowsRoot/TempWindow/ListContainer";
constexpr const char* kFmList = "PnlMain/WindowsRoot/TempWindow/ListContainer/List";
constexpr const char* kFmContent = "PnlMain/WindowsRoot/TempWindow/ListContainer/List/Content";
constexpr const char* kFmPathBar = "PnlMain/WindowsRoot/TempWindow/BarMask/FilePathBar/";
constexpr const char* kFmNullFolder = "PnlMain/WindowsRoot/TempWindow/NullFolder";
constexpr const char* kFmNullText = "PnlMain/WindowsRoot/TempWindow/NullFolder/Image/Text";
constexpr const char* kFmRowTemplate = "Item";
// Matches the length of the slot arrays in the class; a larger value would let an index pass the
// range checks and run past their end.
constexpr std::size_t kFmSlots = 4;
constexpr const char* kFmBundle = "AssetBundle/filemanagerview.assetbundle";
constexpr const char* kFmDeleteBtn = "DeleteBtn";

// Hiding leaves the object active, and an alpha of 0 only makes it invisible, so raycasts are
// switched off as well or it would still catch taps.
void ShowFmGroup(Engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
}

std::string FmSlotName(std::size_t index) { return index == 0 ? "path" : std::to_string(index); }

}  // namespace

void FileManagerView::OnCreate() {
    m_InitPanel = FindPart<Engine::CanvasGroup>(kFmInitPanel);
    m_DirectoryPanel = FindPart<Engine::CanvasGroup>(kFmFolderPanel);
    m_ImageBtn = FindPart<VadevFramework::UIOnHoverTap>(std::string(kFmInitPanel) + "/ImageBtn");
    m_VideoBtn = FindPart<VadevFramework::UIOnHoverTap>(std::string(kFmInitPanel) + "/VideoBtn");
    m_DirectoryBtn = FindPart<VadevFramework::UIOnHoverTap>(std::string(kFmInitPanel) + "/DirectoryBtn");
    m_Swipe = FindPart<VadevFramework::SwipeList>(kFmListContainer);
    m_ListContainer = FindPart<Engine::CanvasGroup>(kFmListContainer);
    m_List = FindPart<VadevFramework::LoopListView>(kFmList);
    m_Content = FindPart<Engine::RectTransform>(kFmContent);
    m_NullFolder = FindPart<Engine::CanvasGroup>(kFmNullFolder);
    for (std::size_t i = 0; i < kFmSlots; ++i) {
        const std::string slot = kFmPathBar + FmSlotName(i);
        m_SlotTexts[i] = FindPart<Engine::Text>(slot + "/Text");
        m_SlotTaps[i] = FindPart<VadevFramework::UIOnHoverTap>(slot);
        // The tap captures the slot's number and not an action, so SetTextToIndex can change what
        // a slot does without hooking the tap again.
        if (VadevFramework::UIOnHoverTap* tap = m_SlotTaps[i].Get())
            tap->SetTapEvent([this, i] { TapSlot(static_cast<int>(i)); });
    }
    // Arrow objects are named with two numbers counted from 1: i = 0 gives "path1-2" and i = 2
    // gives "path3-4".
    for (std::size_t i = 0; i < m_Arrows.size(); ++i)
        m_Arrows[i] = FindPart<Engine::CanvasGroup>(kFmPathBar + std::string("path") + std::to_string(i + 1) + "-" +
                                                    std::to_string(i + 2));
    for (auto [button, key] : {std::pair{"ImageBtn", "Images"}, {"VideoBtn", "Videos"}, {"DirectoryBtn", "File path"}})
        if (auto label = FindPart<Engine::Text>(std::string(kFmInitPanel) + "/" + button + "/Text"))
            label->SetText(VadevFramework::TDLanguageTable::Get(key));
    if (auto empty = FindPart<Engine::Text>(kFmNullText))
        empty->SetText(VadevFramework::TDLanguageTable::Get("The folder is empty"));
    if (auto button = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Prefab>(kFmBundle, kFmDeleteBtn))
        VadevFramework::GameObjectPoolMgr::Instance().AddPool(kFmDeleteBtn, button, 1, 0);
    else
        Engine::Debug::LogError("FileManagerView: the bundle lacks the delete button");
    if (VadevFramework::LoopListView* list = m_List.Get())
        list->InitListView(
            0, [this](VadevFramework::LoopListView& listView, int index) { return RowAt(listView, index); });
}

// Returns null for an index outside the entries, which can happen between SetDataProvider and
// RefreshDataProvider, when a shorter set is stored but the list still has the old count.
VadevFramework::LoopListViewItem* FileManagerView::RowAt(VadevFramework::LoopListView& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_DataProvider.size()) return nullptr;
    VadevFramework::LoopListViewItem* item = list.NewListViewItem(kFmRowTemplate);
    if (!item) return nullptr;
    auto* row = item->gameObject()->GetComponent<VadevFramework::ItemRender>();
    if (!row) row = item->gameObject()->AddComponent<VadevFramework::ItemRender>();
    // Set on every call, because a recycled row still carries the record it showed before.
    row->SetData(m_DataProvider[static_cast<std::size_t>(index)]);
    return item;
}

void FileManagerView::RefreshDataProvider() {
    if (VadevFramework::LoopListView* list = m_List.Get()) {
        // The count does not tell the list which entries changed: going from one folder of 12
        // entries to another of 12 passes the same number, so the rows in view are redrawn as
        // well.
        list->SetListItemCount(static_cast<int>(m_DataProvider.size()), false);
        list->RefreshAllShownItem();
    }
}

void FileManagerView::SetItemPosition(glm::vec2 position) {
    if (Engine::RectTransform* content = m_Content.Get()) content->SetAnchoredPosition(position);
}

glm::vec2 FileManagerView::GetListAncPositon() const {
    const Engine::RectTransform* content = m_Content.Get();
    return content ? content->anchoredPosition() : glm::vec2(0.0f);
}

void FileManagerView::SetTextToIndex(int index, const std::string& text, const std::string& path, SlotAction action) {
    if (index < 0 || static_cast<std::size_t>(index) >= kFmSlots) {
        Engine::Debug::LogError("Index exceeds Count");
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (Engine::Text* label = m_SlotTexts[slot].Get()) label->SetText(text);
    m_SlotPaths[slot] = path;
    // An empty path drops the action even when the caller passed one, so a cleared slot ignores
    // taps.
    m_SlotActions[slot] = path.empty() ? SlotAction{} : std::move(action);
}

std::string FileManagerView::SlotText(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= kFmSlots) return "";
    const Engine::Text* label = m_SlotTexts[static_cast<std::size_t>(index)].Get();
    return label ? label->text() : "";
}

void FileManagerView::TapSlot(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= kFmSlots) return;
    const auto slot = static_cast<std::size_t>(index);
    if (m_SlotActions[slot]) m_SlotActions[slot](m_SlotPaths[slot]);
}

// count may be larger than the number of arrows: 2 shows the first two, 5 shows all three. The
// comparison is signed, so a negative count hides them all.
void FileManagerView::SetPathArrow(int count) {
    for (std::size_t i = 0; i < m_Arrows.size(); ++i) ShowFmGroup(m_Arrows[i].Get(), static_cast<int>(i) < count);
}

int FileManagerView::ShownArrows() const {
    int shown = 0;
    // Counted from the alpha that SetPathArrow sets, so an arrow missing from the template is not
    // counted.
    for (const auto& arrow : m_Arrows)
        if (arrow.Get() && arrow.Get()->alpha() > 0.0f) ++shown;
    return shown;
}

void FileManagerView::SetActiveNullFolderImg(bool active) {
    ShowFmGroup(m_NullFolder.Get(), active);
    ShowFmGroup(m_ListContainer.Get(), !active);
}

Engine::GameObject* FileManagerView::TakeDeleteBtn() {
    return VadevFramework::GameObjectPoolMgr::Instance().Allocate(kFmDeleteBtn);
}

void FileManagerView::ReturnDeleteBtn(Engine::GameObject* button) {
    if (button) VadevFramework::GameObjectPoolMgr::Instance().Recycle(kFmDeleteBtn, button);
}

void FileManagerView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    // The sequence is dereferenced without a check, so it has to exist by the time the base call
    // returns.
    AppendMediaListShow(*m_ViewSequence, RootCanvas(), Root());
}

void FileManagerView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendMediaListHide(*m_ViewSequence, RootCanvas(), Root());
}

void FileManagerView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    ResetMediaListAnim(RootCanvas(), Root());
}

}  // namespace Nimbo
