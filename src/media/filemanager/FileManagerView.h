#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "media/filemanager/IFileManagerView.h"
#include "ui/views/AnimViewBase.h"
#include "ui/widgets/LoopListView.h"

namespace Nimbo {

// The file manager (view 17), from the template "FileManagerView" of
// "AssetBundle/filemanagerview.assetbundle": the start panel with its
// three buttons, and the folder panel with the path bar (slots "path",
// "1" to "3"... as four taps, three arrows), the recycling list of
// ItemRender rows ("Item") moved by its SwipeList, and the empty-folder
// notice in the list's place; the pool "DeleteBtn" holds the one delete
// button (the bundle's "DeleteBtn"). Showing fades the root in while it scales
// to 1, hiding fades it out while it grows to 1.5. Main thread only.
class FileManagerView : public VadevFramework::AnimViewBase<IFileManagerPresenter>, public IFileManagerView {
public:
    Engine::CanvasGroup* InitPanel() const override { return m_InitPanel.Get(); }
    Engine::CanvasGroup* DirectoryPanel() const override { return m_DirectoryPanel.Get(); }
    VadevFramework::UIOnHoverTap* ImageBtn() const override { return m_ImageBtn.Get(); }
    VadevFramework::UIOnHoverTap* VideoBtn() const override { return m_VideoBtn.Get(); }
    VadevFramework::UIOnHoverTap* DirectoryBtn() const override { return m_DirectoryBtn.Get(); }
    VadevFramework::SwipeList* SwipeList() const override { return m_Swipe.Get(); }
    void SetDataProvider(std::vector<FileDataRef> entries) override { m_DataProvider = std::move(entries); }
    const std::vector<FileDataRef>& GetDataProvider() const override { return m_DataProvider; }
    void RefreshDataProvider() override;
    void SetItemPosition(glm::vec2 position) override;
    glm::vec2 GetListAncPositon() const override;
    void SetTextToIndex(int index, const std::string& text, const std::string& path, SlotAction action) override;
    void SetPathArrow(int count) override;
    void SetActiveNullFolderImg(bool active) override;
    Engine::GameObject* TakeDeleteBtn() override;
    void ReturnDeleteBtn(Engine::GameObject* button) override;

    VadevFramework::LoopListView* List() const { return m_List.Get(); }
    // The text of path slot index, "" when out of range.
    std::string SlotText(int index) const;
    // Taps path slot index as the wearer would.
    void TapSlot(int index) const;
    int ShownArrows() const;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    VadevFramework::LoopListViewItem* RowAt(VadevFramework::LoopListView& list, int index);

    Engine::Ref<Engine::CanvasGroup> m_InitPanel;
    Engine::Ref<Engine::CanvasGroup> m_DirectoryPanel;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_ImageBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_VideoBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_DirectoryBtn;
    Engine::Ref<VadevFramework::SwipeList> m_Swipe;
    Engine::Ref<VadevFramework::LoopListView> m_List;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<Engine::CanvasGroup> m_ListContainer;
    Engine::Ref<Engine::CanvasGroup> m_NullFolder;
    std::array<Engine::Ref<Engine::Text>, 4> m_SlotTexts;
    std::array<Engine::Ref<VadevFramework::UIOnHoverTap>, 4> m_SlotTaps;
    std::array<std::string, 4> m_SlotPaths;
    std::array<SlotAction, 4> m_SlotActions;
    std::array<Engine::Ref<Engine::CanvasGroup>, 3> m_Arrows;
    std::vector<FileDataRef> m_DataProvider;
};

}  // namespace Nimbo
