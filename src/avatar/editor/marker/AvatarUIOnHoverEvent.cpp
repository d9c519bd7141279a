/*
 * Turns hover and selection into a changed picture, bold text or a shown child group. The
 * template's switches must be set before Awake, which reads them once to decide which parts to
 * look up. After that OnEnter and OnExit work on those parts, while the Set operations store
 * isSelect, which makes both hover handlers return at once. A part that was not found stays an
 * empty reference, and the helpers skip it.
 */
#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateSprites.h"
#include "engine/base/Delegate.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Transform.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

// The component T of the child `name` directly under `root`, or none.
template <class T>
Engine::Ref<T> MarkerChild(const Engine::Transform* root, std::string_view name) {
    // Only direct children are looked at, and the first one with the name decides: if it has no T,
    // the result is empty even when a later child of the same name has one.
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return Engine::Ref<T>(child->GetComponent<T>());
    }
    return Engine::Ref<T>();
}

}  // namespace

void AvatarUIOnHoverEvent::RegistComponentType() {
    using Engine::TemplateSprites;
    // The pictures need setters because their JSON value must first be resolved by
    // TemplateSprites::Find; the switches are plain fields. The strings are the keys used in the
    // templates, so they cannot be renamed here alone.
    Engine::ComponentTypes::Register<AvatarUIOnHoverEvent>("AvatarUIOnHoverEvent")
        .Setter<nlohmann::json>(
            "normalSprite",
            [](AvatarUIOnHoverEvent& c, const nlohmann::json& j) { c.m_NormalImg = TemplateSprites::Find(j); })
        .Setter<nlohmann::json>("hoverSprite", [](AvatarUIOnHoverEvent& c,
                                                  const nlohmann::json& j) { c.m_HoverImg = TemplateSprites::Find(j); })
        .Setter<nlohmann::json>(
            "selectSprite",
            [](AvatarUIOnHoverEvent& c, const nlohmann::json& j) { c.m_SelectImg = TemplateSprites::Find(j); })
        .Field("isCurImageSelect", &AvatarUIOnHoverEvent::isCurImageSelect)
        .Field("isInsideImageSelect", &AvatarUIOnHoverEvent::isInsideImageSelect)
        .Field("isFontSelect", &AvatarUIOnHoverEvent::isFontSelect)
        .Field("isFontAndImageSelect", &AvatarUIOnHoverEvent::isFontAndImageSelect)
        .Field("isInsideImageCGSelect", &AvatarUIOnHoverEvent::isInsideImageCGSelect)
        .Field("isShapeAndColorSelect", &AvatarUIOnHoverEvent::isShapeAndColorSelect);
}

void AvatarUIOnHoverEvent::Awake() {
    m_OnHoverEvent = Engine::Ref<VadevFramework::UIOnHoverEvent>(GetComponent<VadevFramework::UIOnHoverEvent>());
    // Without a UIOnHoverEvent on the object the marker never hears the ray, but the Set
    // operations still work.
    if (VadevFramework::UIOnHoverEvent* hover = m_OnHoverEvent.Get())
        hover->AddAction(Engine::Delegate<void()>::Bind<&AvatarUIOnHoverEvent::OnEnter>(this),
                         Engine::Delegate<void()>::Bind<&AvatarUIOnHoverEvent::OnExit>(this));
    // This chain and the next are separate, so one control can pair an image switch with
    // isFontSelect. With isFontAndImageSelect the child "Image" replaces whatever was found here.
    if (isCurImageSelect)
        m_ChangeImg = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
    else if (isInsideImageSelect)
        m_ChangeImg = MarkerChild<Engine::Image>(transform(), "Image");
    if (isFontSelect) {
        m_FontSelectImg = MarkerChild<Engine::CanvasGroup>(transform(), "Select");
        m_FontSelectText = MarkerChild<Engine::Text>(transform(), "Text");
    } else if (isFontAndImageSelect) {
        m_ChangeImg = MarkerChild<Engine::Image>(transform(), "Image");
        m_FontSelectText = MarkerChild<Engine::Text>(transform(), "Text");
    } else if (isInsideImageCGSelect || isShapeAndColorSelect) {
        m_InsideImageSelectImg = MarkerChild<Engine::CanvasGroup>(transform(), "Hor");
    }
}

void AvatarUIOnHoverEvent::ShowPicture(const std::shared_ptr<Engine::Sprite>& sprite) const {
    if (Engine::Image* image = m_ChangeImg.Get()) image->SetSprite(sprite);
}

void AvatarUIOnHoverEvent::SetBold(bool bold) const {
    SetFontStyle(m_FontSelectText.Get(), bold ? Engine::FontStyle::Bold : Engine::FontStyle::Normal);
}

void AvatarUIOnHoverEvent::ShowGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool show) const {
    if (Engine::CanvasGroup* live = group.Get()) VadevFramework::CanvasGroupExtends::SetActive(live, show);
}

void AvatarUIOnHoverEvent::OnEnter() {
    if (isSelect) return;
    if (isCurImageSelect || isInsideImageSelect) ShowPicture(m_HoverImg);
    if (isFontSelect) SetBold(true);
    if (isFontAndImageSelect) {
        ShowPicture(m_HoverImg);
        SetBold(true);
    }
    // isShapeAndColorSelect has no branch here or in OnExit: it uses the same "Hor" group, but for
    // selection alone.
    if (isInsideImageCGSelect) ShowGroup(m_InsideImageSelectImg, true);
}

void AvatarUIOnHoverEvent::OnExit() {
    if (isSelect) return;
    if (isCurImageSelect || isInsideImageSelect) ShowPicture(m_NormalImg);
    if (isFontSelect) SetBold(false);
    if (isFontAndImageSelect) {
        ShowPicture(m_NormalImg);
        SetBold(false);
    }
    if (isInsideImageCGSelect) ShowGroup(m_InsideImageSelectImg, false);
}

void AvatarUIOnHoverEvent::SetSelectImg(bool select) {
    // isSelect stays untouched as well, so a control without this picture keeps reacting to hover.
    if (!m_SelectImg) return;
    isSelect = select;
    ShowPicture(select ? m_SelectImg : m_NormalImg);
}

void AvatarUIOnHoverEvent::SetFontSelect(bool select) {
    isSelect = select;
    // Selecting leaves the font weight alone. Bold put on by a hover therefore stays, since OnExit
    // returns early once isSelect is true, and deselecting has to take it off.
    ShowGroup(m_FontSelectImg, select);
    if (!select) SetBold(false);
}

void AvatarUIOnHoverEvent::SetFontAndImageSelect(bool select) {
    isSelect = select;
    ShowPicture(select ? m_SelectImg : m_NormalImg);
    SetBold(select);
}

void AvatarUIOnHoverEvent::SetInsideImageSelect(bool select) {
    isSelect = select;
    ShowGroup(m_InsideImageSelectImg, select);
}

void AvatarUIOnHoverEvent::SetShapeAndColorSelect(bool select) {
    Engine::CanvasGroup* hor = m_InsideImageSelectImg.Get();
    // isSelect and the group change together or not at all: asking for true while "Hor" is already
    // active leaves both as they are.
    if (!hor || VadevFramework::CanvasGroupExtends::IsActive(hor) == select) return;
    isSelect = select;
    VadevFramework::CanvasGroupExtends::SetActive(hor, select);
}

void AvatarUIOnHoverEvent::SetFontStyle(Engine::Text* text, Engine::FontStyle style) {
    if (text) text->SetFontStyle(style);
}

}  // namespace Nimbo
