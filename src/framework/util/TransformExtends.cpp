#include "framework/util/TransformExtends.h"

#include <algorithm>
#include <array>

#include "engine/base/Rect.h"
#include "engine/core/Debug.h"

namespace VadevFramework {
namespace {

// How many of the world corners of `trans` lie in the container's world rectangle; -1 without both.
int CornersInside(const Engine::RectTransform* container, const Engine::RectTransform* trans, const char* func) {
    if (!trans) return -1;
    if (!container) {
        Engine::Debug::LogError(std::string("TransformExtends.") + func + ": the container is null");
        return -1;
    }
    std::array<glm::vec3, 4> bounds = container->GetWorldCorners();
    Engine::Rect area = Engine::Rect::MinMax(glm::vec2(bounds[0]), glm::vec2(bounds[2]));
    std::array<glm::vec3, 4> corners = trans->GetWorldCorners();
    return static_cast<int>(
        std::count_if(corners.begin(), corners.end(), [&](glm::vec3 c) { return area.Contains(glm::vec2(c)); }));
}

}  // namespace

bool TransformExtends::Contains(const Engine::RectTransform* container, const Engine::RectTransform* trans) {
    return CornersInside(container, trans, "Contains") > 0;
}

bool TransformExtends::TotalContains(const Engine::RectTransform* container, const Engine::RectTransform* trans) {
    return CornersInside(container, trans, "TotalContains") == 4;
}

}  // namespace VadevFramework
