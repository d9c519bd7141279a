#include "home/topbanner/TopBannerPresenter.h"

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/VoiceEventID.h"

namespace Nimbo {
namespace {

constexpr int kRefreshModelName = 0;

void SendShowDesktop(bool shown) {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::VoiceEventID::ShowDesktop, {shown});
}

}  // namespace

void TopBannerPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_RefreshModel = VadevFramework::Container::Resolve<IRefreshModel>(kRefreshModelName);
    if (m_RefreshModel) m_RefreshModel->SetRefreshFlag(true);
}

void TopBannerPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    SendShowDesktop(true);
}

void TopBannerPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    SendShowDesktop(false);
}

}  // namespace Nimbo
