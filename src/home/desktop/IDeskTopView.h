#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "shell/apps/AppModel.h"
#include "ui/hover/UIBtnOnHover.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

class DeskTopNode;

// The desktop (view 24) as its presenter drives it: the dock's recent tiles
// (NodeList, in display order) under the button row, the separator, the
// clock and battery, the hover widgets of the setting and user buttons, and
// the partner video app's button.
class IDeskTopView : public virtual VadevFramework::IView {
public:
    virtual Engine::RectTransform* Content() const = 0;
    virtual Engine::RectTransform* ContentRect() const = 0;
    virtual Engine::GameObject* Interval() const = 0;
    // A tile from the pool "DeskTopBtn" under the button row, bound to the app; the caller lists it.
    virtual DeskTopNode* AddInsideNode(std::shared_ptr<AppModel> appModel) = 0;
    virtual std::vector<DeskTopNode*>& NodeList() = 0;
    virtual void SetContentRect() = 0;
    virtual void AddInterval() = 0;
    virtual Engine::Image* PowerFillImage() const = 0;
    virtual Engine::Text* TimeText() const = 0;
    virtual VadevFramework::UIBtnOnHover* SettingHover() const = 0;
    virtual VadevFramework::UIOnHoverTap* UserBtn() const = 0;
    virtual VadevFramework::UIBtnOnHover* UserHover() const = 0;
    virtual void CloseSettingHover() = 0;
    virtual const std::string& IqiyiPackageName() const = 0;
    virtual const std::string& IqiyiStoreId() const = 0;
    virtual void SetIqiyiICon(bool isInstalled) = 0;
};

// The dock's tap handlers.
class IDeskTopPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnAppListBtnClick() = 0;
    virtual void OnWebBrowserBtnClick() = 0;
    virtual void OnRecommendBtnClick() = 0;
    virtual void OnMirrorBtnClick() = 0;
    virtual void OnAppStoreBtnClick() = 0;
    virtual void OnSettingBtnClick() = 0;
    virtual void OnUserBtnClick() = 0;
    virtual void OnChannelBtnClick() = 0;
};

}  // namespace Nimbo
