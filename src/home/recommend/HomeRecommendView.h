#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/canvas/CanvasGroup.h"
#include "home/recommend/IHomeRecommendView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The recommend page (view 1) from "AssetBundle/homerecommendview.assetbundle":
// a swiped list whose content stacks the page title and one block per card
// group, each block and card taken from the bundle's pools ("CardA" …
// "IndexBar") and destroyed, not returned, when the list is cleared. The
// "A-1" and "A-2" groups are carousels (the first with index bars and the
// depth material), "A-3" and "A-4" titled rows. The bottom arrow hints at
// more cards below. Showing fades the page in from a scale of 1.5; hiding
// fades it out growing to 1.5. Main thread only.
class HomeRecommendView : public VadevFramework::AnimViewBase<IHomeRecommendPresenter>, public IHomeRecommendView {
public:
    static constexpr const char* kABPath = "AssetBundle/homerecommendview.assetbundle";
    static constexpr float kPageHeight = 1080;
    // Every child path the view looks up under its root.
    static const std::vector<std::string>& TemplatePaths();

    Engine::RectTransform* Content() const override { return contentTrans.Get(); }
    VadevFramework::SwipeList* SwipeList() const override { return swipeList.Get(); }
    Engine::CanvasGroup* BottomArrow() const { return bottomArrow.Get(); }
    void CreateStoreTitle() override;
    void CreateCardA(std::shared_ptr<const Group> group) override;
    void CreateCardB(std::shared_ptr<const Group> group) override;
    void CreateCardC(std::shared_ptr<const Group> group) override;
    void CreateCardD(std::shared_ptr<const Group> group) override;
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
    void AddPools();
    // A block from its pool, the last child of the content.
    Engine::GameObject* CreateGroup(const std::string& name);
    // An item from its pool, active, unrotated at scale 1.
    Engine::GameObject* CreateItem(const std::string& name);
    void CreateCarousel(const std::shared_ptr<const Group>& group, const std::string& groupName,
                        const std::string& itemName, bool withDepth);
    template <class Render>
    void CreateRow(const std::shared_ptr<const Group>& group, const std::string& groupName, const std::string& itemName,
                   glm::vec2 compactSize);

    Engine::Ref<Engine::RectTransform> contentTrans;
    Engine::Ref<VadevFramework::SwipeList> swipeList;
    Engine::Ref<Engine::CanvasGroup> bottomArrow;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<Engine::Prefab> cardCinemaTitlePrefab;

    static constexpr const char* m_CardAName = "CardA";
    static constexpr const char* m_CardAItemName = "CardAItem";
    static constexpr const char* m_CardBName = "CardB";
    static constexpr const char* m_CardBItemName = "CardBItem";
    static constexpr const char* m_CardCName = "CardC";
    static constexpr const char* m_CardCItemName = "CardCItem";
    static constexpr const char* m_CardDName = "CardD";
    static constexpr const char* m_CardDItemName = "CardDItem";
    static constexpr const char* m_IndexBarName = "IndexBar";
    static constexpr const char* m_TitleName = "CardCinemaTitle";
};

}  // namespace Nimbo
