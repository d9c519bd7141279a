/*
 * Ties template names to the text widgets' settings. The line count goes through its setter, which
 * raises low values to 1 and resizes the line array, while the marquee's settings are written
 * straight to its fields.
 */
#include "ui/text/TextComponentRegister.h"

#include "engine/core/ComponentTypes.h"
#include "ui/text/LEDText.h"
#include "ui/text/LimitText.h"

namespace VadevFramework {

using Engine::ComponentTypes;

void TextComponentRegister::RegistAll() {
    ComponentTypes::Register<LimitText>("LimitText")
        .Property("lineCount", &LimitText::LineCount, &LimitText::SetLineCount);
    ComponentTypes::Register<LEDText>("LEDText")
        .Field("m_IsAutoStart", &LEDText::m_IsAutoStart)
        .Field("isRoll", &LEDText::isRoll)
        .Field("m_Speed", &LEDText::m_Speed);
}

}  // namespace VadevFramework
