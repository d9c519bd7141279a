#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "media/lists/IPhotoListView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The photo list (view 27), from the template "PhotoListView" of
// "AssetBundle/photolistview.assetbundle": the recycling list of date
// titles and rows of six photos under "PnlMain/WindowsRoot/ImagePanel",
// moved by its SwipeList, and the empty state "NullImage" when no day has
// photos. Animations as the video list's. Main thread only.
class PhotoListView : public VadevFramework::AnimViewBase<IPhotoListPresenter>, public IPhotoListView {
public:
    static const std::vector<std::string>& TemplatePaths();

    Engine::RectTransform* ImageListRecttrans() const override { return m_Content.Get(); }
    VadevFramework::LoopListView* ImageLoopListView() const override { return m_List.Get(); }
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
    Engine::Ref<Engine::CanvasGroup> m_NullCG;
};

}  // namespace Nimbo
