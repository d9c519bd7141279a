/*
 * Does the arithmetic of paging, where page p rests at content x = -width * p.
 */
#include "home/projection/ProjectionPaging.h"

#include <algorithm>
#include <cmath>

namespace Nimbo {

int ProjectionPaging::PageCount(int apps) { return apps <= 0 ? 0 : (apps + kPerPage - 1) / kPerPage; }

// With 6 slots and 8 apps, page 0 holds 6, page 1 holds 2 and page 2 holds 0.
int ProjectionPaging::ItemCount(int pageIndex, int slots, int apps) {
    if (apps <= 0 || apps >= slots * (pageIndex + 1)) return slots;
    return pageIndex * slots < apps ? apps - pageIndex * slots : 0;
}

float ProjectionPaging::FollowX(float contentX, float deltaX, float width, int pages) {
    if (pages <= 0) return contentX;
    const float x = std::min(contentX + kFollowFactor * deltaX, kOvershoot);
    return std::max(x, -kOvershoot - width * static_cast<float>(pages - 1));
}

// A leftward drag (startX above endX) goes to the next page. At an end, the page number is clamped
// but targetX may pass the edge by up to kOvershoot.
ProjectionPaging::Turn ProjectionPaging::SwipeEnd(float startX, float endX, int currentPage, float width, int pages) {
    Turn turn;
    turn.page = currentPage;
    const float d = startX - endX;
    if (pages <= 0 || std::abs(d) < kTurnDistance) return turn;
    turn.turned = true;
    const int page = currentPage + (d > 0 ? 1 : -1);
    const float target = std::min(-width * static_cast<float>(page), kOvershoot);
    turn.targetX = std::max(target, -kOvershoot - width * static_cast<float>(pages - 1));
    turn.page = std::clamp(page, 0, pages - 1);
    return turn;
}

// Brings an overshot strip back between the last page's position and 0.
float ProjectionPaging::SnapX(float contentX, float width, int pages) {
    const float x = std::min(contentX, 0.0f);
    if (pages <= 0) return x;
    return std::max(x, -width * static_cast<float>(pages - 1));
}

}  // namespace Nimbo
