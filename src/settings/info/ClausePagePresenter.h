#pragma once

#include <array>
#include <string>

#include "settings/info/IClausePageView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The agreement and privacy pages' presenter: on every show the three
// blocks get their language texts with each ordinary space made a
// no-break space (so a line breaks only where a block's text does), the
// title its text as it is, the content returns to the top (m_Top) and the
// touch pad scrolls it; the back button and the back key pop the view
// group. Main thread only.
class ClausePagePresenter : public VadevFramework::PresenterBase<IClausePageView> {
public:
    struct Keys {
        std::array<const char*, 3> blocks;
        const char* title;
    };

    // `text` with every U+0020 replaced by U+00A0.
    static std::string NoBreakSpaces(const std::string& text);

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnBackBtnDown();

protected:
    explicit ClausePagePresenter(Keys keys) : m_Keys(keys) {}

private:
    Keys m_Keys;
    float m_Top = 0;
};

class UserAgreementPresenter : public ClausePagePresenter, public IUserAgreementPresenter {
public:
    UserAgreementPresenter()
        : ClausePagePresenter(
              {{"UserAgreementValue0", "UserAgreementValue1", "UserAgreementValue2"}, "UserAgreementTitleValue"}) {}
};

class PrivacyClausePresenter : public ClausePagePresenter, public IPrivacyClausePresenter {
public:
    PrivacyClausePresenter()
        : ClausePagePresenter(
              {{"PrivacyClauseValue0", "PrivacyClauseValue1", "PrivacyClauseValue2"}, "PrivacyClauseTitleValue"}) {}
};

}  // namespace Nimbo
