/*
 * Makes the text fields and keyboard components known to the component type registry, so that
 * templates can create them by name and fill in their members. RegistAll registers one type after
 * another and lists the members open to templates; RefLink covers members held as a Ref, and
 * AddFieldProperties the set shared by the three text fields. The quoted names are what templates
 * refer to, so renaming one means changing the templates with it.
 */
#include "ui/keyboard/KeyboardComponentRegister.h"

#include "engine/base/JsonGlm.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/ComponentTypes.h"
#include "ui/keyboard/AxisSlider.h"
#include "ui/keyboard/Keyboard.h"
#include "ui/keyboard/KeyboardHighlights.h"
#include "ui/keyboard/KeyboardInputField.h"
#include "ui/keyboard/KeyboardKeyFunc.h"
#include "ui/keyboard/KeyboardValueKey.h"
#include "ui/keyboard/SliderInputField.h"

namespace KeyboardModule {
namespace {

using Engine::ComponentTypes;
using VadevFramework::SystemInputField;

// A Ref<V> member as a template link.
template <class T, class V>
void RefLink(Engine::ComponentTypeBuilder<T>& type, const char* name, Engine::Ref<V> T::*member) {
    // The lambdas capture the member pointer by value, since they may be called after RefLink has
    // returned. The getter hands out the plain pointer and the setter wraps it in a Ref again.
    type.template Reference<V>(
        name, [member](const T& c) { return (c.*member).Get(); },
        [member](T& c, V* value) { c.*member = Engine::Ref<V>(value); });
}

// Takes the builder as an rvalue so that the result of Register can be passed in directly. The
// members are named through T, so a type that declares its own version of one gets that version
// registered.
template <class T>
void AddFieldProperties(Engine::ComponentTypeBuilder<T>&& type) {
    type.template Reference<Engine::Text>("textComponent", &T::textComponent, &T::SetTextComponent)
        .template Reference<Engine::Graphic>("placeholder", &T::placeholder, &T::SetPlaceholder)
        .Enum("contentType", &T::contentType, &T::SetContentType)
        .Enum("lineType", &T::lineType, &T::SetLineType)
        .Property("characterLimit", &T::characterLimit, &T::SetCharacterLimit)
        .Property("interactable", &T::interactable, &T::SetInteractable);
}

}  // namespace

void KeyboardComponentRegister::RegistAll() {
    AddFieldProperties(ComponentTypes::Register<SystemInputField>("SystemInputField"));
    AddFieldProperties(ComponentTypes::Register<SliderInputField>("SliderInputField"));
    AddFieldProperties(ComponentTypes::Register<KeyboardInputField>("KeyboardInputField"));

    // The builder is kept in a variable because RefLink takes it by non-const reference, which a
    // temporary can't bind to.
    auto keyboard = ComponentTypes::Register<Keyboard>("Keyboard");
    RefLink(keyboard, "InputField", &Keyboard::InputField);
    RefLink(keyboard, "bg", &Keyboard::bg);
    RefLink(keyboard, "AlphaKeyboard", &Keyboard::AlphaKeyboard);
    RefLink(keyboard, "NumericKeyboard", &Keyboard::NumericKeyboard);
    RefLink(keyboard, "AlphaSubKeys", &Keyboard::AlphaSubKeys);
    // Scale and distance limits are not listed here; they keep their defaults until
    // SetScaleSizeValues is called.
    keyboard.Field("SubmitOnEnter", &Keyboard::SubmitOnEnter)
        .Field("CloseOnInactivity", &Keyboard::CloseOnInactivity)
        .Field("CloseOnInactivityTime", &Keyboard::CloseOnInactivityTime);

    auto valueKey = ComponentTypes::Register<KeyboardValueKey>("KeyboardValueKey");
    valueKey.Field("Value", &KeyboardValueKey::Value).Field("ShiftValue", &KeyboardValueKey::ShiftValue);
    RefLink(valueKey, "m_Text", &KeyboardValueKey::m_Text);

    // The function is stored as an enumeration in a plain member, so a pair of small lambdas
    // stands in for the getter and setter.
    ComponentTypes::Register<KeyboardKeyFunc>("KeyboardKeyFunc")
        .Enum(
            "m_ButtonFunction", [](const KeyboardKeyFunc& key) { return key.m_ButtonFunction; },
            [](KeyboardKeyFunc& key, Function function) { key.m_ButtonFunction = function; });

    auto symbols = ComponentTypes::Register<SymbolKeyboard>("SymbolKeyboard");
    RefLink(symbols, "m_PageBck", &SymbolKeyboard::m_PageBck);
    RefLink(symbols, "m_PageFwd", &SymbolKeyboard::m_PageFwd);

    auto disabled = ComponentTypes::Register<SymbolDisableHighlight>("SymbolDisableHighlight");
    RefLink(disabled, "m_TextField", &SymbolDisableHighlight::m_TextField);
    RefLink(disabled, "m_ImageField", &SymbolDisableHighlight::m_ImageField);

    auto caps = ComponentTypes::Register<CapsLockHighlight>("CapsLockHighlight");
    RefLink(caps, "m_Highlight", &CapsLockHighlight::m_Highlight);

    // Only the axis and the target are open to templates; acceleration, friction, dead zone, limit
    // and bounce start from the defaults in the class.
    ComponentTypes::Register<AxisSlider>("AxisSlider")
        .Enum(
            "Axis", [](const AxisSlider& slider) { return slider.Axis; },
            [](AxisSlider& slider, EAxis axis) { slider.Axis = axis; })
        .Field("TargetPoint", &AxisSlider::TargetPoint);
}

}  // namespace KeyboardModule
