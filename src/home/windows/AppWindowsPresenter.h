#pragma once

#include <map>
#include <memory>

#include "engine/base/Value.h"
#include "home/windows/IAppWindowsView.h"
#include "shell/services/IRunningAppListModel.h"
#include "shell/services/IWhiteListModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The app windows screen's presenter: pairs each window with its running
// app's record, opens a window for every record without one when the
// launch icon has landed (OnCreateWindow with the icon's end position, a
// boxed glm::vec3), refreshes each window's texture on a real-time timer of
// 1/60 s of its own, and closes windows on their Close button, on the
// Android side's CLOSE and, all of them, when the screen hides. A
// white-listed app runs in single mode (the phone's touch screen drives it,
// the ray is hidden) in landscape.
//
// A refresh that throws (the Java bridge) is logged in the tick and the
// timer goes on, as do the other windows'. Hiding also drops the records
// that never got a window (their OnCreateWindow never came), so they count
// no more toward the three and their apps can be opened again.
//
// Listeners: CloseApp from creation to destruction; OnCreateWindow,
// AppRotation and KeyBord while shown, with the back-key handler on the
// stack. Events with the wrong number of parameters are ignored. Main
// thread only.
class AppWindowsPresenter : public VadevFramework::PresenterBase<IAppWindowsView>, public IAppWindowsPresenter {
public:
    static constexpr float kRefreshSeconds = 0.016666668f;
    static constexpr float kKeyboardAlpha = 0.6f;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnBackBtnClick(WindowNode* node) override;
    void OnCloseBtnClick(WindowNode* node) override;
    void SendWindowMessage(WindowNode* node, float xRatio, float yRatio, int action, int xPoi, int yPoi) override;

    void OnCreateWindow(int key, const Engine::ObjectArray& param);
    void OnCloseApp(int key, const Engine::ObjectArray& param);
    void OnAppRotation(int key, const Engine::ObjectArray& param);
    void OnKeyBord(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();

    // The window of a record, or null.
    WindowNode* WindowOf(const IRunnigAppModel* record) const;

protected:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

private:
    using Record = std::shared_ptr<IRunnigAppModel>;

    void InitApp(const Record& record, glm::vec3 p);
    void StartRefresh(const Record& record, WindowNode* node);
    // Steps 1 to 3 of a close: the Java window, the timer, the list and the window.
    void CloseWindow(WindowNode* node);
    void CloseAll();
    void ShowRay(bool show);
    Record FirstRecord(const std::string& pkgName) const;

    std::shared_ptr<IRunningAppListModel> m_AppListModel;
    std::shared_ptr<IWhiteListModel> m_WhiteModel;
    std::map<WindowNode*, Record> m_Dic;
};

}  // namespace Nimbo
