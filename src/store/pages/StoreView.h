#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LifetimeToken.h"
#include "engine/canvas/CanvasGroup.h"
#include "store/pages/IStoreView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The store home (view 33): a swiped list whose content stacks the title
// card and one card per store group, every card and item taken from the
// pools of "AssetBundle/homerecommendview.assetbundle" and given back when
// the list is cleared ("B-2" a carousel of app items, "B-3" and "B-6"
// titled rows of app items, "B-5" the Rar Uvo entry, "B-7" a topic). The
// carousel component of a "B-2" card stays on it when the card goes back,
// since the recommend page takes its carousels from the same pool. Showing
// fades the page in from a scale of 1.5; hiding fades it out growing to
// 1.5. Main thread only.
class StoreView : public VadevFramework::AnimViewBase<IStorePresenter>, public IStoreView {
public:
    static constexpr const char* kABPath = "AssetBundle/homerecommendview.assetbundle";
    static constexpr float kPageHeight = 1080;
    static constexpr float kCardWidth = 1848;
    // Every child path the view looks up under its root.
    static const std::vector<std::string>& TemplatePaths();

    Engine::RectTransform* Content() const override { return contentTrans.Get(); }
    VadevFramework::SwipeList* SwipeList() const override { return swipeList.Get(); }
    Engine::CanvasGroup* BottomArrow() const { return bottomArrow.Get(); }
    StoreTitleRender* CreateStoreTitle() override;
    void CreateCardG(std::shared_ptr<const Group> group) override;
    void CreateCardH(std::shared_ptr<const Group> group) override;
    void CreateCardL(std::shared_ptr<const Group> group) override;
    void CreateCardLaboratory(std::shared_ptr<const Group> group) override;
    void CreateCardTopic(std::shared_ptr<const Group> group) override;
    void ClearCardList() override;
    void CalculateHight() override;
    void ShowBottomArrow(bool isShow) override;

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    // A card from its pool, the last child of the content.
    Engine::GameObject* CreateCard(const std::string& name);
    // A row of app items under the card's "Mask"; null without a "Mask".
    Engine::RectTransform* CreateRow(Engine::GameObject* card, const Group& group,
                                     const std::shared_ptr<const Group>& kept);
    void RecycleItems(Engine::Transform* mask, const std::string& pool);

    Engine::Ref<Engine::RectTransform> contentTrans;
    Engine::Ref<VadevFramework::SwipeList> swipeList;
    Engine::Ref<Engine::CanvasGroup> bottomArrow;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
