#pragma once

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "shell/toast/IIconToastView.h"
#include "ui/views/AnimViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The icon toast: the text toast with an icon for an error, a warning or a
// finished action, picked by name from the sprite table on "PnlMain".
// Created on the first icon toast and kept, hidden, for the life of the
// process.
class IconToastView : public VadevFramework::AnimViewBase<IIconToastPresenter>, public IIconToastView {
public:
    void SetToast(ToastType type, const std::string& msg) override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::CanvasGroup> m_BGCanvasGroup;
    Engine::Ref<VadevFramework::SpriteTable> m_SpriteTable;
};

}  // namespace Nimbo
