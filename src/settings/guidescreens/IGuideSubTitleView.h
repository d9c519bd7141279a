#pragma once

#include <string>

#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The subtitle screen (view 13) as its presenter drives it.
class IGuideSubTitleView : public virtual VadevFramework::IView {
public:
    virtual void SetContent(const std::string& content) = 0;
};

class IGuideSubTitlePresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
