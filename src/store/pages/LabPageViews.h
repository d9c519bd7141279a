#pragma once

#include <memory>

#include "engine/base/LifetimeToken.h"
#include "store/pages/IStoreLaboratoryView.h"
#include "store/pages/LabCardList.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The two pages of app cards over "AssetBundle/storelaboratoryview.assetbundle"
// (the card pool) and their own templates: Rar Uvo (view 37, title
// "PnlMain/Title", back button "PnlMain/BackButton") and My Apps (view 39,
// "PnlMain/TitleRoot/HomeRecommendButton" with its title, showing the
// localised "AppStore"). Both lists live under
// "PnlMain/WindowRoot/ScrollView" (LabCardList). The pages fade in and out
// as the store home does. Main thread only.
class StoreLaboratoryView : public VadevFramework::AnimViewBase<IStoreLaboratoryPresenter>,
                            public IStoreLaboratoryView {
public:
    Engine::Text* Title() const override { return m_Title.Get(); }
    Engine::Button* BackButton() const override { return m_BackButton.Get(); }
    Engine::RectTransform* Content() const override { return m_List.Content(); }
    VadevFramework::SwipeList* SwipeList() const override { return m_SwipeList.Get(); }
    Engine::CanvasGroup* Bottom() const { return m_List.Bottom(); }
    void ShowBottom(bool isShow) override { m_List.ShowBottom(isShow); }
    void CalculateHight() override { m_List.CalculateHight(); }
    void ClearCardList() override { m_List.ClearCardList(); }
    LabCardDic& CardDic() override { return m_List.CardDic(); }
    // A card bound to the record (ShowView by the presenter), noted under its package.
    LaboratoryCardItemRender* CreateLaboratoryCard(
        const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    LabCardList m_List;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Button> m_BackButton;
    Engine::Ref<VadevFramework::SwipeList> m_SwipeList;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

class MyAppLibraryView : public VadevFramework::AnimViewBase<IMyAppLibraryPresenter>, public IMyAppLibraryView {
public:
    Engine::Button* HomeRecommendButton() const override { return m_Button.Get(); }
    Engine::RectTransform* Content() const override { return m_List.Content(); }
    VadevFramework::SwipeList* SwipeList() const override { return m_SwipeList.Get(); }
    Engine::CanvasGroup* Bottom() const { return m_List.Bottom(); }
    void ClearCardList() override { m_List.ClearCardList(); }
    void ShowBottom(bool isShow) override { m_List.ShowBottom(isShow); }
    void CalculateHight() override { m_List.CalculateHight(); }
    LabCardDic& CardDic() override { return m_List.CardDic(); }
    // The card of a store record. A package listed already keeps one card:
    // a card made from the installed-app record (the fallback list) is
    // bound to the store record instead; one with a record stays as it is.
    LaboratoryCardItemRender* CreateMyAppCard(
        const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) override;
    // The card of an installed app without a store record; none when its package is listed.
    LaboratoryCardItemRender* CreateMyAppCard(const std::shared_ptr<AppModel>& model) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    LabCardList m_List;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<VadevFramework::SwipeList> m_SwipeList;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace Nimbo
