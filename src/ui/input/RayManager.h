#pragma once

#include <vector>

#include "ui/input/CustomRayComparer.h"
#include "ui/input/ICustomRay.h"

namespace VadevFramework {

// The registry of the enabled ray sources, kept in ascending priority with
// a stable sort (sources of equal priority keep the order they were added
// in, and the one added last of the highest priority is current). A
// source adds itself when enabled and removes itself when disabled.
// Main thread only.
class RayManager {
public:
    // Appends and sorts when the list does not hold it yet.
    static void AddRay(ICustomRay* ray);
    static void RemoveRay(ICustomRay* ray);
    static void Refresh() { Sort(); }
    static void Sort();
    // The source of the highest priority; null with none.
    static ICustomRay* CurrentRay() { return m_RayList.empty() ? nullptr : m_RayList.back(); }

private:
    static inline std::vector<ICustomRay*> m_RayList;
    static inline CustomRayComparer m_Comparer;
};

}  // namespace VadevFramework
