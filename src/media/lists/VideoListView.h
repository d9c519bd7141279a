#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "media/lists/IVideoListView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The video list (view 26), from the template "VideoListView" of
// "AssetBundle/videolistview.assetbundle": the recycling list of rows of
// four videos under "PnlMain/WindowsRoot/VideoPanel", moved by its
// SwipeList, the title "VideoList" and the empty state "NullVideo" in its
// place when the catalogue has no video. Showing fades the root in while it
// scales to 1, hiding fades it out while it grows to 1.5. Main thread only.
class VideoListView : public VadevFramework::AnimViewBase<IVideoListPresenter>, public IVideoListView {
public:
    static const std::vector<std::string>& TemplatePaths();

    Engine::RectTransform* VideoListRecttrans() const override { return m_Content.Get(); }
    VadevFramework::LoopListView* VideoLoopListView() const override { return m_List.Get(); }
    VadevFramework::SwipeList* SwipeList() const override { return m_Swipe.Get(); }
    void FolderIsNull(bool isNull) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::Ref<VadevFramework::LoopListView> m_List;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<VadevFramework::SwipeList> m_Swipe;
    Engine::Ref<Engine::CanvasGroup> m_TitleCG;
    Engine::Ref<Engine::CanvasGroup> m_NullCG;
};

}  // namespace Nimbo
