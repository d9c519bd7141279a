#pragma once

#include "settings/info/IClausePageView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The template shared by the agreement and privacy pages: the three blocks
// "PnlMain/Image/Scroll View/Viewport/Content/Text0" to "Text2", the title
// (each page names its own), the content that scrolls, the swipe list
// "PnlMain/Image/Scroll View" and the back button "PnlMain/Image/BackButton".
// Main thread only.
template <class TPresenter, class TView>
class ClausePageView : public VadevFramework::ViewBase<TPresenter>, public TView {
public:
    Engine::RectTransform* Content() const override { return m_Content.Get(); }
    std::array<Engine::Text*, 3> Texts() const override {
        return {m_Texts[0].Get(), m_Texts[1].Get(), m_Texts[2].Get()};
    }
    Engine::Text* Title() const override { return m_Title.Get(); }
    VadevFramework::UIOnHoverTap* BackButton() const override { return m_BackButton.Get(); }
    VadevFramework::SwipeList* SwipeList() const override { return m_SwipeList.Get(); }
    void UpdataPosY(float y) override {
        if (!m_Content) return;
        glm::vec3 position = m_Content->localPosition();
        position.y = y;
        m_Content->SetLocalPosition(position);
    }

protected:
    explicit ClausePageView(const char* titlePath) : m_TitlePath(titlePath) {}

    void OnCreate() override {
        static constexpr const char* kContent = "PnlMain/Image/Scroll View/Viewport/Content";
        m_Content = this->template FindPart<Engine::RectTransform>(kContent);
        for (size_t i = 0; i < m_Texts.size(); ++i)
            m_Texts[i] = this->template FindPart<Engine::Text>(std::string(kContent) + "/Text" + std::to_string(i));
        m_Title = this->template FindPart<Engine::Text>(m_TitlePath);
        m_BackButton = this->template FindPart<VadevFramework::UIOnHoverTap>("PnlMain/Image/BackButton");
        m_SwipeList = this->template FindPart<VadevFramework::SwipeList>("PnlMain/Image/Scroll View");
        if (m_SwipeList) m_SwipeList->m_Rect = m_Content;
    }

private:
    const char* m_TitlePath;
    Engine::Ref<Engine::RectTransform> m_Content;
    std::array<Engine::Ref<Engine::Text>, 3> m_Texts;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BackButton;
    Engine::Ref<VadevFramework::SwipeList> m_SwipeList;
};

// The user agreement (view 30), template "UserAgreementView".
class UserAgreementView : public ClausePageView<IUserAgreementPresenter, IUserAgreementView> {
public:
    UserAgreementView() : ClausePageView("PnlMain/Image/UserAgreementTitle") {}
};

// The privacy policy (view 31), template "PrivacyClauseView".
class PrivacyClauseView : public ClausePageView<IPrivacyClausePresenter, IPrivacyClauseView> {
public:
    PrivacyClauseView() : ClausePageView("PnlMain/Image/PrivacyClauseTitle") {}
};

}  // namespace Nimbo
