#pragma once

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// Ids of the avatar-editor events on the event bus. The first member marks the
// start of the range and is never sent; the others follow it at consecutive
// values.
NIMBO_ENUM(AvatarEventID, int, AvatarEventIDMin = 9000000, SelectSex, EnterStyle, EnterColor, StyleItemSelect,
           ColortemSelect, RightColorHide, UpdateStyle, FaceOrClothesPanel, UpdateStyleMap, UpdateColorMap, AvatarSave,
           HalfBody, WholeBody, ResetRotation, CloseCamera, SetDefStyleSelect, HttpTextureError, ResetRecord)

}  // namespace VadevFramework
