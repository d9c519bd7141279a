#include "ui/input/RayManager.h"

#include <algorithm>

namespace VadevFramework {

void RayManager::AddRay(ICustomRay* ray) {
    if (!ray || std::ranges::find(m_RayList, ray) != m_RayList.end()) return;
    m_RayList.push_back(ray);
    Sort();
}

void RayManager::RemoveRay(ICustomRay* ray) { std::erase(m_RayList, ray); }

void RayManager::Sort() { std::stable_sort(m_RayList.begin(), m_RayList.end(), m_Comparer); }

}  // namespace VadevFramework
