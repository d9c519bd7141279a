#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Object.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "store/pages/LaboratoryCardItemRender.h"
#include "ui/touch/SwipeList.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

using LabCardDic = std::map<std::string, Engine::Ref<LaboratoryCardItemRender>>;

// The Rar Uvo page (view 37) as its presenter drives it: the title, the
// back button and the list of app cards by package name.
class IStoreLaboratoryView : public virtual VadevFramework::IView {
public:
    virtual Engine::Text* Title() const = 0;
    virtual Engine::Button* BackButton() const = 0;
    virtual Engine::RectTransform* Content() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void ShowBottom(bool isShow) = 0;
    virtual void CalculateHight() = 0;
    virtual void ClearCardList() = 0;
    virtual LabCardDic& CardDic() = 0;
    virtual LaboratoryCardItemRender* CreateLaboratoryCard(
        const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) = 0;
};

class IStoreLaboratoryPresenter : public virtual VadevFramework::IPresenter {};

// My Apps (view 39) as its presenter drives it: the title button and the
// list of app cards by package name, each made from a store record or,
// without one, from the installed-app record.
class IMyAppLibraryView : public virtual VadevFramework::IView {
public:
    virtual Engine::Button* HomeRecommendButton() const = 0;
    virtual Engine::RectTransform* Content() const = 0;
    virtual VadevFramework::SwipeList* SwipeList() const = 0;
    virtual void ClearCardList() = 0;
    virtual void ShowBottom(bool isShow) = 0;
    virtual void CalculateHight() = 0;
    virtual LabCardDic& CardDic() = 0;
    virtual LaboratoryCardItemRender* CreateMyAppCard(
        const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) = 0;
    virtual LaboratoryCardItemRender* CreateMyAppCard(const std::shared_ptr<AppModel>& model) = 0;
};

class IMyAppLibraryPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
