#pragma once

#include "shell/cards/CardItemRender.h"

namespace Nimbo {

// The card of a titled row ("A-3" through CardBItemRender, "A-4" through
// CardCItemRender): a poster "BG" whose rating and name sit side by side
// in "BG/Text/Layout", rebuilt whenever the rating text changes; the name
// is white while the pointer rests on the card and dimmed to alpha 0.6
// otherwise. The two differ only in how much of the title and subtitle
// they keep. Main thread only.
class CardRowItemRender : public CardItemRender {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void FindParts() override;
    void SetRatingText(float r) override;

private:
    Engine::Ref<Engine::RectTransform> layout;
};

class CardBItemRender : public CardRowItemRender {
protected:
    int TitleLimit() const override { return 12; }
    int SubTitleLimit() const override { return 14; }
};

class CardCItemRender : public CardRowItemRender {
protected:
    int TitleLimit() const override { return kWhole; }
    int SubTitleLimit() const override { return 10; }
};

}  // namespace Nimbo
