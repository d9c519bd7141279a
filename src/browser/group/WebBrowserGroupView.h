#pragma once

#include <optional>

#include "browser/group/IWebBrowserGroupView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The browser screen (view 46), from the template "WebBrowserGroupView" of
// "AssetBundle/webbrowsergroupview.assetbundle" under the object tagged
// "WindowUI": an empty root; its presenter places the window frames beside
// it. Main thread only.
class WebBrowserGroupView : public VadevFramework::ViewBase<IWebBrowserGroupPresenter>, public IWebBrowserGroupView {
public:
    static constexpr VadevFramework::ParentInfoAttribute kParentInfo{VadevFramework::FindType::FindWithTag, "WindowUI"};
    std::optional<VadevFramework::ParentInfoAttribute> ParentInfo() const override {
        return VadevFramework::ParentInfoOf<WebBrowserGroupView>();
    }

protected:
    void OnCreate() override {}
};

}  // namespace Nimbo
