#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// A name label shown while the ray is on the element: on entering, the
// texts "Text" and "Text/Name" (found at wake) take the localised text of
// nameKey and both their canvas groups go to alpha 1; on leaving and when
// disabled both texts are emptied and both alphas go to 0. An element that
// names itself (a tile bound to an app) sets a name source instead, asked
// on each entering; when it gives nothing, no label shows. Main thread only.
class UIOnHoverNameActive : public Engine::MonoBehaviour,
                            public Engine::IPointerEnterHandler,
                            public Engine::IPointerExitHandler {
public:
    UIOnHoverNameActive() = default;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    using NameSource = std::function<std::optional<std::string>()>;
    void SetNameSource(NameSource source) { m_NameSource = std::move(source); }

    // The language-table key of the label (the object's own name() is another thing).
    std::string nameKey;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Show(const std::string& text, float alpha) const;

    NameSource m_NameSource;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::CanvasGroup> m_NameCanvasGroup;
};

}  // namespace VadevFramework
