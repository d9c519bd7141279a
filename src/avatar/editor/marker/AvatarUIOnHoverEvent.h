#pragma once

#include <memory>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/hover/UIOnHoverEvent.h"

namespace Nimbo {

// The hover and selection marker of every avatar editor control. Its kind
// is fixed by the template's switches: own image (the object's image changes
// picture), inner image (child "Image"), font (child "Text" bold on hover,
// child group "Select" shows the selection), font and image (child "Image"
// and child "Text"), hover group (child group "Hor" shown while hovered) and
// tick (child group "Hor" shown while selected). It follows the ray through
// the object's UIOnHoverEvent, whose enter and exit lists it joins when it
// wakes; the screens call the Set… operations to select. While selected,
// hover changes nothing. Taps are the control's own button's. Main thread only.
class AvatarUIOnHoverEvent : public Engine::MonoBehaviour {
public:
    const std::shared_ptr<Engine::Sprite>& NormalImg() const { return m_NormalImg; }
    const std::shared_ptr<Engine::Sprite>& HoverImg() const { return m_HoverImg; }
    const std::shared_ptr<Engine::Sprite>& SelectImg() const { return m_SelectImg; }
    bool IsSelect() const { return isSelect; }

    // Nothing without a selected picture.
    void SetSelectImg(bool select);
    void SetFontSelect(bool select);
    void SetFontAndImageSelect(bool select);
    void SetInsideImageSelect(bool select);
    // Only when "Hor" exists and is not already shown as asked.
    void SetShapeAndColorSelect(bool select);
    static void SetFontStyle(Engine::Text* text, Engine::FontStyle style);

    // Templates set the six switches by their names and the pictures as
    // "normalSprite", "hoverSprite" and "selectSprite".
    static void RegistComponentType();

    void OnEnter();
    void OnExit();

    // Set by the template.
    std::shared_ptr<Engine::Sprite> m_NormalImg;
    std::shared_ptr<Engine::Sprite> m_HoverImg;
    std::shared_ptr<Engine::Sprite> m_SelectImg;
    bool isCurImageSelect = false;
    bool isInsideImageSelect = false;
    bool isFontSelect = false;
    bool isFontAndImageSelect = false;
    bool isInsideImageCGSelect = false;
    bool isShapeAndColorSelect = false;

protected:
    void Awake() override;

private:
    void ShowPicture(const std::shared_ptr<Engine::Sprite>& sprite) const;
    void SetBold(bool bold) const;
    void ShowGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool show) const;

    bool isSelect = false;
    Engine::Ref<Engine::Image> m_ChangeImg;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_OnHoverEvent;
    Engine::Ref<Engine::CanvasGroup> m_FontSelectImg;
    Engine::Ref<Engine::Text> m_FontSelectText;
    Engine::Ref<Engine::CanvasGroup> m_InsideImageSelectImg;
};

}  // namespace Nimbo
