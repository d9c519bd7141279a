#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"
#include "home/windows/IApp2DModel.h"
#include "home/windows/IApp2DView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The phone screen window's presenter: showing opens the mirror of the
// phone's launcher ("2DLauncher") once, refreshes its picture every 1/60 s
// of real time, hides the ray and fixes the pointer at the centre; while
// shown it follows the screen's rotation and closes on the Android side's
// close of "2DLauncher" (by showing the home). Hiding closes the mirror,
// stops the refresh and gives the ray back. Main thread only.
class App2DPresenter : public VadevFramework::PresenterBase<IApp2DView>, public IApp2DPresenter {
public:
    static constexpr const char* m_PkgName = "2DLauncher";
    static constexpr float kRefreshSeconds = 0.016666668f;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnShowStart() override;
    void OnHideStart() override;

    void OnCloseApp(int key, const Engine::ObjectArray& param);
    void OnAppRotation(int key, const Engine::ObjectArray& param);

    int TimerId() const { return m_TimerId; }

private:
    void OpenMirror();
    void CancelTimer();
    static void SendRay(bool show);

    std::shared_ptr<IApp2DModel> m_Model;
    int m_TimerId = -1;
};

}  // namespace Nimbo
