#pragma once

#include "ui/input/ICustomRay.h"

namespace VadevFramework {

// Orders ray sources by ascending priority. As a comparison it is a strict
// weak ordering (a missing source sorts first, equal priorities are
// equivalent), so that a stable sort keeps sources of equal priority in the
// order they were added.
class CustomRayComparer {
public:
    // -1, 0 or 1, as x sorts before, with or after y.
    static int Compare(const ICustomRay* x, const ICustomRay* y) {
        if (!x || !y) return x == y ? 0 : (x ? 1 : -1);
        int px = x->Priority();
        int py = y->Priority();
        return px < py ? -1 : (px > py ? 1 : 0);
    }
    bool operator()(const ICustomRay* x, const ICustomRay* y) const { return Compare(x, y) < 0; }
};

}  // namespace VadevFramework
