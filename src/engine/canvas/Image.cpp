#include "engine/canvas/Image.h"

#include <algorithm>

namespace Engine {

void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine
