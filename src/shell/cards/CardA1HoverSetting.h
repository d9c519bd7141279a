#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/widgets/CarouselImage.h"

namespace Nimbo {

// The behaviour of the first carousel's block ("A-1"): while the pointer
// rests on the block the carousel stops stepping by itself and two-finger
// swipes page it; its index bars (one per card, under "SelectBar") jump to
// their card when clicked, and the current one is drawn wide and opaque,
// the one before it small and half transparent. The swipe listener goes
// when the pointer leaves or the block is destroyed. Main thread only.
class CardA1HoverSetting : public Engine::MonoBehaviour {
public:
    static constexpr const char* kSelectBarPath = "SelectBar";
    // Lets templates carry the behaviour (by the name "CardA1HoverSetting").
    static void RegistComponentType();

    void OnPointerEnter();
    void OnPointerExit();
    void CardMove();
    void AddIndexBar(Engine::GameObject* bar);

    const std::vector<Engine::Ref<Engine::GameObject>>& IndexBars() const { return indexBars; }
    VadevFramework::CarouselImage* Carousel() const { return carouselImage.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetBarLook(int index, float width, float alpha);

    std::vector<Engine::Ref<Engine::GameObject>> indexBars;
    Engine::Ref<VadevFramework::UIOnHoverEvent> uiEvent;
    Engine::Ref<VadevFramework::CarouselImage> carouselImage;
    int lastIndex = -1;
    bool m_Swiping = false;
};

}  // namespace Nimbo
