#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/pools/GameObjectPool.h"
#include "store/details/IApplicationDetailsView.h"
#include "store/details/PreviewImgNode.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The app details page (view 34), from the template "ApplicationDetailsView"
// of "AssetBundle/applicationdetailsview.assetbundle" with the pools of its
// item templates "Img" (a preview item carrying PreviewImgNode) and "Tag". The
// scrolled content "PnlMain/Mask/DetailsItem" holds the banner, the facts
// with the buy button, the preview (still picture, strip, player and video
// panel), the property block and the description block. Pictures load by
// URL and are applied only while the element still shows the same item;
// until one arrives the element shows no picture. Main thread only.
class ApplicationDetailsView : public VadevFramework::ViewBase<IApplicationDetailsPresenter>,
                               public IApplicationDetailsView {
public:
    static constexpr const char* kABPath = "AssetBundle/applicationdetailsview.assetbundle";

    void SetIntroduceImg(const std::string& pictureUrl) override;
    void ShowIntroduceImg(bool show) override;
    void ShowVideoPanel(bool show) override;
    void SetNameText(const std::string& name) override;
    void ResetView() override;
    void AddPreviewItem(const PreviewItem& item) override;
    void SetBuyBtn(const std::string& text) override;
    void SetActiveBuyBtn(bool active) override;
    void SetProgress(float progress) override;
    void SetBigIcon(const std::string& pictureUrl) override;
    void SetPropertyText(const DetailsProperties& properties) override;
    void SetDescription(const std::string& text) override;
    void SetUpdateDescription(const std::string& text) override;
    void AddTag(const std::string& text) override;
    void CalculatedHeight() override;
    Engine::MediaPlayer* VideoPlayer() override { return m_Player.Get(); }
    void SetVideoProgress(float progress) override;
    void SetVideoTimeText(const std::string& text) override;
    void SetPlaySprite(const std::string& sprite) override;
    void SetMuteSprite(const std::string& sprite) override;
    void SetSwipeActive(bool active) override;
    void RehookSwipe() override;

    // What the page shows, for the host's view listing and the tests.
    std::string TextAt(const std::string& path);
    const std::vector<Engine::Ref<PreviewImgNode>>& PreviewItems() const { return m_Items; }
    std::vector<std::string> Tags() const;
    bool VideoPanelShown() const;
    bool IntroduceImgShown() const;
    void TapBuy();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FindElements();
    void BindControls();
    void SetTitles();
    void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value);
    void LoadPicture(const Engine::Ref<Engine::RawImage>& image, const std::string& url);
    void Relayout(Engine::RectTransform* block);
    static Engine::GameObject* Take(VadevFramework::GameObjectPool& pool, Engine::Transform* parent);

    Engine::Ref<Engine::RectTransform> m_Content;
    Engine::Ref<VadevFramework::SwipeList> m_SwipeList;
    Engine::Ref<Engine::RawImage> m_BigIcon;
    Engine::Ref<Engine::RectTransform> m_GameInfo;
    Engine::Ref<Engine::Text> m_NumText, m_ModeText, m_NetText;
    Engine::Ref<Engine::Text> m_NameText, m_DevName, m_SizeText, m_DateText;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BuyBtn;
    Engine::Ref<Engine::Slider> m_BuySlider;
    Engine::Ref<Engine::Text> m_BuyText;
    Engine::Ref<Engine::RawImage> m_IntroduceImg;
    Engine::Ref<Engine::CanvasGroup> m_IntroduceGroup;
    Engine::Ref<Engine::Transform> m_ImageList;
    Engine::Ref<Engine::MediaPlayer> m_Player;
    Engine::Ref<Engine::CanvasGroup> m_VideoPanel;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_PlayBtn, m_MuteBtn;
    Engine::Ref<Engine::Text> m_PlayBtnText, m_MuteBtnText;
    Engine::Ref<Engine::Slider> m_VideoSlider;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::RectTransform> m_Property;
    Engine::Ref<Engine::Text> m_Platform, m_Device, m_Version, m_UpdateDate;
    Engine::Ref<Engine::RectTransform> m_Description;
    Engine::Ref<Engine::Text> m_Desc, m_UpdateDesc;
    Engine::Ref<Engine::CanvasGroup> m_UpdateDescTitle;
    Engine::Ref<Engine::Transform> m_Tags;
    std::unique_ptr<VadevFramework::GameObjectPool> m_ImgPool;
    std::unique_ptr<VadevFramework::GameObjectPool> m_TagPool;
    std::vector<Engine::Ref<PreviewImgNode>> m_Items;
    std::vector<Engine::Ref<Engine::GameObject>> m_TagItems;
    std::string m_IntroduceUrl;
    std::string m_BigIconUrl;
};

}  // namespace Nimbo
