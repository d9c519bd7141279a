#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/base/Value.h"
#include "home/windows/ITempIconView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The launch icon's presenter: on OnOpenApp (package, icon, tile position,
// tile size[, corner value, width to height]; heard while shown) it places
// the icon over the tile, starts its flight and enters the windows screen
// (view 4) on the stack. When the flight ends the app is started
// (OpenAppLogic::RunApp), every view but 4 is quit and OnCreateWindow is
// sent with the end position. Hiding, the back key's way too, kills the
// flight first, so the app is not started. Every show and hide begins from
// a hidden icon without tweens and closes the mask (view 5). Main thread only.
class TempIconPresenter : public VadevFramework::PresenterBase<ITempIconView>, public ITempIconPresenter {
public:
    static constexpr int kAppWindowsView = 4;
    static constexpr int kMaskView = 5;
    static constexpr int kTempIconView = 6;

    void OnShowStart() override;
    void OnHideStart() override;

    void OnOpenApp(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();
    void AnimCallback(glm::vec3 end);

    const std::string& PkgName() const { return m_PkgName; }

private:
    void Reset();

    std::string m_PkgName;
};

}  // namespace Nimbo
