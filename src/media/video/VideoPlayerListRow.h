#pragma once

#include <array>
#include <memory>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Nimbo {

// What the player's subtitle and audio rows share: the row's background
// (its image) shows sprite [0] while the pointer is on it or the row is
// the current choice, else [1]; the label is the child text "Text"; a tap
// on the row (its UIOnHoverTap) runs OnTapRow. The list that makes a row
// hands it its two sprites and its index. Main thread only.
class VideoPlayerListRow : public Engine::MonoBehaviour,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler {
public:
    void Setup(std::array<std::shared_ptr<Engine::Sprite>, 2> sprites, int index);
    int Index() const { return m_Index; }
    bool IsChosen() const { return m_NormalSprite == 0; }
    // The background shown now: 0 or 1.
    int ShownSprite() const { return m_Shown; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    virtual void OnTapRow() = 0;
    void SetLabel(const std::string& text);
    // The choice, and the background it calls for (unless the pointer is on the row).
    void SetChosen(bool chosen);
    // The choice without touching the background.
    void SetNormalSprite(bool chosen) { m_NormalSprite = chosen ? 0 : 1; }
    void ShowSprite(int which);
    bool m_Hover = false;

private:
    std::array<std::shared_ptr<Engine::Sprite>, 2> m_SpriteArray;
    int m_NormalSprite = 1;
    int m_Shown = 1;
    int m_Index = -1;
};

}  // namespace Nimbo
