/*
 * Drives a carousel from hovering, swipes and clicks on index bars. Awake finds the hover event
 * and the carousel; entering turns automatic stepping off and adds CardMove as a swipe listener,
 * and leaving undoes both. Bars are handed in through AddIndexBar. Update compares the carousel's
 * index with lastIndex and restyles the bars on a change, so clicks, swipes and automatic steps
 * all reach the bars the same way.
 */
#include "shell/cards/CardA1HoverSetting.h"

#include <charconv>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/ComponentTypes.h"
#include "ui/input/TouchEventController.h"

namespace Nimbo {
namespace {

constexpr float kBarHeight = 10;
constexpr float kCurrentBarWidth = 30;
constexpr float kOtherBarWidth = 10;
constexpr float kOtherBarAlpha = 0.5f;

// Adding and removing both take their delegate from here, because removal depends on the same
// method and object being bound.
Engine::EventAction<> SwipeListener(CardA1HoverSetting* setting) {
    return Engine::Delegate<void()>::Bind<&CardA1HoverSetting::CardMove>(setting);
}

}  // namespace

void CardA1HoverSetting::RegistComponentType() {
    Engine::ComponentTypes::Register<CardA1HoverSetting>("CardA1HoverSetting");
}

void CardA1HoverSetting::Awake() {
    uiEvent = Engine::Ref<VadevFramework::UIOnHoverEvent>(GetComponent<VadevFramework::UIOnHoverEvent>());
    carouselImage = Engine::Ref<VadevFramework::CarouselImage>(GetComponentInChildren<VadevFramework::CarouselImage>());
    if (uiEvent)
        uiEvent->SetAction(Engine::Delegate<void()>::Bind<&CardA1HoverSetting::OnPointerEnter>(this),
                           Engine::Delegate<void()>::Bind<&CardA1HoverSetting::OnPointerExit>(this));
}

void CardA1HoverSetting::OnDestroy() {
    // Otherwise the swipe event would keep a delegate bound to a destroyed object.
    if (m_Swiping) OnPointerExit();
}

void CardA1HoverSetting::OnPointerEnter() {
    if (carouselImage) carouselImage->mAutoLoop = false;
    // A second enter without an exit between must not add the listener again, or one swipe would
    // run CardMove twice.
    if (!m_Swiping) VadevFramework::TouchEventController::Instance().On2FingerSwipe.AddListener(SwipeListener(this));
    m_Swiping = true;
}

void CardA1HoverSetting::OnPointerExit() {
    if (carouselImage) carouselImage->mAutoLoop = true;
    VadevFramework::TouchEventController::Instance().On2FingerSwipe.RemoveListener(SwipeListener(this));
    m_Swiping = false;
}

void CardA1HoverSetting::CardMove() {
    const auto& gesture = VadevFramework::TouchEventController::Instance().CurrentGestureure();
    if (!gesture || !carouselImage) return;
    const float dx = gesture->deltaPosition.x;
    // A negative x goes forward: from index 2, a dx of -8 asks for 3 and a dx of 8 asks for 1. No
    // range check is made here, so at index 0 a positive dx asks for -1.
    if (dx < 0) carouselImage->MoveToIndex(carouselImage->CurrentIndex() + 1);
    if (dx > 0) carouselImage->MoveToIndex(carouselImage->CurrentIndex() - 1);
}

void CardA1HoverSetting::AddIndexBar(Engine::GameObject* bar) {
    if (!bar) return;
    if (Engine::Transform* place = transform()->Find(kSelectBarPath)) bar->transform()->SetParent(place, false);
    if (auto* button = bar->GetComponent<Engine::Button>()) {
        int index = 0;
        const std::string& name = bar->name();
        // The bar's name carries its card index: "3" jumps to card 3. A name that does not begin
        // with a number leaves the index at 0.
        std::from_chars(name.data(), name.data() + name.size(), index);
        // The carousel reference is copied now, so bars must be added after Awake; one added
        // earlier would hold an empty reference and its click would do nothing.
        button->onClick.AddListener([carousel = carouselImage, index] {
            if (carousel) carousel->MoveToIndex(index);
        });
    }
    indexBars.emplace_back(bar);
}

void CardA1HoverSetting::Update() {
    if (!carouselImage) return;
    const int index = carouselImage->CurrentIndex();
    if (index == lastIndex) return;
    if (index >= 0 && index < static_cast<int>(indexBars.size())) {
        SetBarLook(index, kCurrentBarWidth, 1);
        // lastIndex starts at -1, so the first card shown has no earlier bar to shrink.
        if (lastIndex >= 0) SetBarLook(lastIndex, kOtherBarWidth, kOtherBarAlpha);
    }
    lastIndex = index;
}

void CardA1HoverSetting::SetBarLook(int index, float width, float alpha) {
    // The previous index may lie past the bars, as Update records indexes that have no bar, and a
    // bar may have been destroyed since it was added.
    if (index >= static_cast<int>(indexBars.size()) || !indexBars[static_cast<size_t>(index)]) return;
    Engine::GameObject* bar = indexBars[static_cast<size_t>(index)].Get();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform())) rect->SetSizeDelta({width, kBarHeight});
    if (auto* image = bar->GetComponent<Engine::Image>()) image->SetColor(Engine::Color::white().WithAlpha(alpha));
}

}  // namespace Nimbo
