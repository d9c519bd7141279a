#pragma once

#include "settings/guidescreens/IGuideClickView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The click screen's presenter: counts the picked stars from 0 at every
// showing, with the ray shown and the pointer free. Each pick plays
// "Diamond" with the count (1, 2, 3); 2.1 s of real time after the third
// the screen quits itself (Destroy) and sends 1000008, once. Main thread only.
class GuideClickPresenter : public VadevFramework::PresenterBase<IGuideClickView>, public IGuideClickPresenter {
public:
    static constexpr const char* kSoundPrefix = "Diamond";
    static constexpr float kCloseSeconds = 2.1f;

    void OnShowStart() override;
    void OnDestroy() override;
    void OnClick() override;
    int ClickCount() const { return m_ClickCount; }

private:
    int m_ClickCount = 0;
};

}  // namespace Nimbo
