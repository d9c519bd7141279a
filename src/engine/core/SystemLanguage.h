#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// The languages a device can report, by the engine's values: 10 is English,
// 40 simplified Chinese, 41 traditional Chinese, 42 a language the engine
// does not know.
NIMBO_ENUM(SystemLanguage, int, Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish,
           Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown)

}  // namespace Engine
