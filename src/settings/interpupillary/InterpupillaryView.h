#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/touch/TouchSlider.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/views/ViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

class IInterpupillaryView : public virtual VadevFramework::IView {
public:
    virtual Engine::Text* InterpupilValText() const = 0;
    virtual VadevFramework::TouchSlider* InterpupilSlider() const = 0;
    virtual VadevFramework::SpriteTable* SpriteTable() const = 0;
    virtual Engine::Image* SlideHandler() const = 0;
};

class IInterpupillaryPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnInterpupilValChange(float val) = 0;
    virtual void CloseEvent() = 0;
};

// The interpupillary-distance screen (view 38), template
// "InterpupillaryView": the touch slider
// "PnlMain/BGCanvas/InterpupillarySlider" with its caption "Slider/Text"
// (the language text "Interpupillary") and its handle "Slider/Slider/Handle
// Slide Area/Handle", which carries the number "InpValText"; the back
// button "PnlMain/BGCanvas/BackButton"; the handle's sprites in the sprite
// table on the root. The slider's changes go to OnInterpupilValChange, the
// back button's tap to CloseEvent. Main thread only.
class InterpupillaryView : public VadevFramework::ViewBase<IInterpupillaryPresenter>, public IInterpupillaryView {
public:
    Engine::Text* InterpupilValText() const override { return m_InterpupilValText.Get(); }
    VadevFramework::TouchSlider* InterpupilSlider() const override { return m_InterpupilSlider.Get(); }
    VadevFramework::SpriteTable* SpriteTable() const override { return m_spriteTable.Get(); }
    Engine::Image* SlideHandler() const override { return m_sliderHandler.Get(); }
    VadevFramework::UIOnHoverTap* ReturnTap() const { return m_returnTap.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<VadevFramework::TouchSlider> m_InterpupilSlider;
    Engine::Ref<Engine::Image> m_sliderHandler;
    Engine::Ref<Engine::Text> m_InterpupilValText;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_returnTap;
    Engine::Ref<VadevFramework::SpriteTable> m_spriteTable;
};

}  // namespace Nimbo
