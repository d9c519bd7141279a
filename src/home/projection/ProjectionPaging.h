#pragma once

namespace Nimbo {

// The projection list's page arithmetic: 21 apps a page, the strip of pages
// following two fingers at three times their speed, at most 200 units past
// either end, a turn for a swipe of 100 units or more, and the spring back
// into the pages. `width` is the viewport's width, `pages` the page count.
// With no pages the strip stays where it is and the page at 0.
class ProjectionPaging {
public:
    static constexpr int kPerPage = 21;
    static constexpr float kOvershoot = 200;
    static constexpr float kFollowFactor = 3;
    static constexpr float kTurnDistance = 100;

    ProjectionPaging() = delete;

    static int PageCount(int apps);
    // How many records a page of `slots` slots shows when `apps` are listed.
    static int ItemCount(int pageIndex, int slots, int apps);
    // The strip's x while swiping: contentX moved by three times deltaX, kept
    // within 200 units past the first and last page.
    static float FollowX(float contentX, float deltaX, float width, int pages);

    // The end of a swipe that started at startX and ended at endX.
    struct Turn {
        bool turned = false;
        int page = 0;       // the current page afterwards, within the pages
        float targetX = 0;  // where the strip goes (before it springs back)
    };
    static Turn SwipeEnd(float startX, float endX, int currentPage, float width, int pages);
    // Where the strip springs back to from contentX: into the first to last page.
    static float SnapX(float contentX, float width, int pages);
};

}  // namespace Nimbo
