#pragma once

#include <functional>
#include <memory>

#include "engine/base/Value.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/tasks/Task.h"
#include "ui/hover/UIOnHoverTap.h"

namespace VadevFramework {

// The long press that offers a tile's delete button (the app library's
// tiles, the browser's favourites). While the ray
// is over the tile (PointerEnter … PointerExit) the touch pad's long-tap
// start reaches OnLongTap; when the tile allows it (CanDelete) that plays
// "LongPress" (sound effects on), shows the delete button, hooks HideBtn to
// the next simple tap anywhere, hears the tile family's hide event and sends
// it with the tile, so every other tile hides its button, and takes the
// tile's tap away so that the release of the press does not tap it.
// HideBtn undoes this; the tap comes back two frames later. Disable (the
// tile deactivated) hides the button and drops both touch hooks.
//
// The hide event's parameter is the tile's object as a shared
// Engine::Ref<Engine::GameObject> (TileRef). Owned by the tile component (its
// address must not change); the tap action given back is the tile's own.
// Main thread only.
class TileLongPress {
public:
    // A tile's object boxed for an event, and the object an event parameter names (null for another kind).
    static Engine::Value TileRef(Engine::GameObject* tile);
    static Engine::GameObject* TileOf(const Engine::Value& value);

    using Action = std::function<void()>;

    TileLongPress(Engine::GameObject* tile, int hideEvent) : m_Tile(tile), m_HideEvent(hideEvent) {}
    // The tile's object, once the tile component has one.
    void SetTile(Engine::GameObject* tile) { m_Tile = tile; }
    TileLongPress(const TileLongPress&) = delete;
    TileLongPress& operator=(const TileLongPress&) = delete;
    ~TileLongPress();

    // The delete button (may be missing), the tile's tap element and the tap
    // action to give back, and when a long press shows the button.
    void Bind(Engine::GameObject* deleteButton, UIOnHoverTap* tap, Action tapAction, std::function<bool()> canDelete);

    void PointerEnter();
    void PointerExit();
    void OnLongTap();
    void HideBtn();
    void Disable();
    // The hide event: a tile other than this one showed its button.
    void HideDeleteBtn(int key, const Engine::ObjectArray& param);

    bool Shown() const;

private:
    void SetButton(bool shown);

    Engine::GameObject* m_Tile;
    int m_HideEvent;
    Engine::Ref<Engine::GameObject> m_DeleteBtn;
    Engine::Ref<UIOnHoverTap> m_Tap;
    Action m_TapAction;
    std::function<bool()> m_CanDelete;
    std::shared_ptr<Task> m_GiveBackTask;
    EventRegisterHelper m_Listeners{EventSystemManager::Instance()};
};

}  // namespace VadevFramework
