#pragma once

#include <memory>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "shell/cloud/MediaDisplayData.h"
#include "store/pages/TopicAppCardRender.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/AnimViewBase.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The special topic page (view 48) as its presenter drives it.
class ISpecialTopicView : public virtual VadevFramework::IView {
public:
    using Card = VadevFramework::NetworkModule::MediaDisplayData::CardContents;

    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetSubTitle(const std::string& title) = 0;
    virtual void SetPostImage(const std::string& url) = 0;
    virtual void AddSecondaryLabel(const std::string& title, const std::string& des) = 0;
    virtual void AddImageCard(const std::string& title, const std::string& imageUrl) = 0;
    virtual Engine::Transform* AddAppGrid() = 0;
    virtual void AddAppCard(Engine::Transform* grid, std::shared_ptr<const Card> item) = 0;
    virtual void Reset() = 0;
    virtual void CalculateHight() = 0;
    virtual void RecycleAppCard(TopicAppCardRender* card) = 0;
    virtual void ShowBottomArrow(bool isShow) = 0;
};

class ISpecialTopicPresenter : public virtual VadevFramework::IPresenter {};

// The special topic page from "AssetBundle/specialtopicview.assetbundle":
// the moving list "PnlMain/Mask/List" with the title, subtitle, banner and
// the content that stacks text sections, picture cards and grids of app
// cards, each from its pool ("SecondaryLabel", "ImageCard", "AppGrid",
// "AppCard") and given back at Reset. The list is the content's height
// plus 950 high; the bottom arrow shows while more of it lies below.
// Fades in and out as the store home does. Main thread only.
class SpecialTopicView : public VadevFramework::AnimViewBase<ISpecialTopicPresenter>, public ISpecialTopicView {
public:
    static constexpr const char* kABPath = "AssetBundle/specialtopicview.assetbundle";
    static constexpr float kHeaderHeight = 950;
    static constexpr float kPageHeight = 1080;

    VadevFramework::SwipeList* SwipeList() const override { return m_SwipeList.Get(); }
    Engine::RectTransform* List() const { return m_List.Get(); }
    Engine::RectTransform* Content() const { return m_Content.Get(); }
    Engine::Text* Title() const { return m_Title.Get(); }
    Engine::Text* SubTitle() const { return m_SubTitle.Get(); }
    Engine::CanvasGroup* BottomArrow() const { return m_Arrow.Get(); }
    void SetTitle(const std::string& title) override;
    void SetSubTitle(const std::string& title) override;
    void SetPostImage(const std::string& url) override;
    void AddSecondaryLabel(const std::string& title, const std::string& des) override;
    void AddImageCard(const std::string& title, const std::string& imageUrl) override;
    Engine::Transform* AddAppGrid() override;
    void AddAppCard(Engine::Transform* grid, std::shared_ptr<const Card> item) override;
    void Reset() override;
    void CalculateHight() override;
    void RecycleAppCard(TopicAppCardRender* card) override;
    void ShowBottomArrow(bool isShow) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::GameObject* Take(const std::string& pool, Engine::Transform* parent);
    // Loads `url` onto `image` unless Reset ran since.
    void LoadPicture(const std::string& url, Engine::Ref<Engine::RawImage> image);

    Engine::Ref<Engine::RectTransform> m_List;
    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<VadevFramework::SwipeList> m_SwipeList;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_SubTitle;
    Engine::Ref<Engine::RawImage> m_Banner;
    Engine::Ref<Engine::CanvasGroup> m_Arrow;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    unsigned m_Resets = 0;
};

}  // namespace Nimbo
