#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "store/details/AppDetailsText.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// One item of the details page's preview strip: its picture "Mask/Image",
// the play badge "Mask/Play" of a video and the selection rim "Rim". A tap
// sends ViewEventID::SetIntroduceImg with its item; every item hears that
// event while it exists and is selected exactly when the event names it. The
// rim also shows while the pointer rests on the item. Main thread only.
class PreviewImgNode : public Engine::MonoBehaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    static void RegistComponentType();

    void SetData(const PreviewItem& item);
    // Forgets the item's picture (the strip is cleared).
    void ResetSprite();
    const PreviewItem& Item() const { return m_Item; }
    bool IsSelect() const { return isSelect; }
    bool RimShown() const;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSetIntroduceImg(int key, const Engine::ObjectArray& param);
    void ShowRim(bool show);

    PreviewItem m_Item;
    bool isSelect = false;
    Engine::Ref<Engine::RawImage> m_Image;
    Engine::Ref<Engine::GameObject> m_Play;
    Engine::Ref<Engine::GameObject> m_Rim;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Tap;
    VadevFramework::EventRegisterHelper m_Listeners{VadevFramework::EventSystemManager::Instance()};
};

}  // namespace Nimbo
