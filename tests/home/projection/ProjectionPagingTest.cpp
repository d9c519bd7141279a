/*
 * Checks the arithmetic of ProjectionPaging with tables of literal inputs and expected results.
 * The functions follow one swipe through: how many pages there are, how far the strip follows the
 * fingers, what page the lift selects and where a strip left outside the pages comes to rest.
 * Positions are passed in and returned, so no view or fixture is needed.
 */
#include "home/projection/ProjectionPaging.h"

#include <gtest/gtest.h>

namespace NimboTest {
namespace {

using Nimbo::ProjectionPaging;

// Page n rests at x = -n x 1500, so the strip moves left as the page number grows.
constexpr float kWidth = 1500;

TEST(ProjectionPaging, PagesHold21AppsAndTheLastPageTheRest) {
    struct Case {
        int apps;
        int pages;
    };
    // Counts round up at a full page: 21 apps fill one, the 22nd needs a second.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{21, 1}, Case{22, 2}, Case{42, 2}, Case{43, 3}})
        EXPECT_EQ(ProjectionPaging::PageCount(c.apps), c.pages) << c.apps;
    struct Items {
        int page;
        int apps;
        int shown;
    };
    // Page 1 of 22 apps shows 22 - 21 = 1. With no apps the answer is still 21, so an empty list
    // has to be recognised by PageCount.
    for (const Items& c : {Items{0, 21, 21}, Items{0, 22, 21}, Items{1, 22, 1}, Items{2, 22, 0}, Items{0, 5, 5},
                           Items{1, 42, 21}, Items{0, 0, 21}})
        EXPECT_EQ(ProjectionPaging::ItemCount(c.page, 21, c.apps), c.shown) << c.page << " of " << c.apps;
}

TEST(ProjectionPaging, TheStripFollowsAtThreeTimesTheFingersAndAtMost200PastEitherEnd) {
    struct Case {
        float x;
        float delta;
        int pages;
        float followed;
    };
    // 150 + 3 x 30 = 240 is held at 200, and with two pages the left limit is -1500 - 200 = -1700.
    // With no pages x stays as it was.
    for (const Case& c : {Case{0, 10, 2, 30}, Case{150, 30, 2, 200}, Case{0, 100, 1, 200}, Case{-1600, -100, 2, -1700},
                          Case{0, -100, 1, -200}, Case{-1500, -20, 3, -1560}, Case{40, 500, 0, 40}})
        EXPECT_FLOAT_EQ(ProjectionPaging::FollowX(c.x, c.delta, kWidth, c.pages), c.followed)
            << c.x << " + 3 x " << c.delta << ", " << c.pages << " pages";
}

// d is where the fingers started minus where they ended: positive to the
// next page, negative (or zero) to the one before, shorter than 100 none.
TEST(ProjectionPaging, ASwipeOf100OrMoreTurnsOnePageAndTheDotsStayInRange) {
    struct Case {
        float start;
        float end;
        int page;
        int pages;
        bool turned;
        int pageAfter;
        float target;
    };
    // Turned does not mean that the page changed: 400 to 500 on page 0 stays on page 0 but aims at
    // 200, an overshoot that SnapX takes back to 0.
    for (const Case& c :
         {Case{500, 401, 0, 2, false, 0, 0}, Case{401, 500, 1, 2, false, 1, 0}, Case{500, 400, 0, 2, true, 1, -1500},
          Case{400, 500, 0, 2, true, 0, 200}, Case{400, 700, 1, 2, true, 0, 0}, Case{700, 400, 1, 2, true, 1, -1700},
          Case{700, 400, 0, 1, true, 0, -200}, Case{700, 400, 0, 0, false, 0, 0}}) {
        const auto turn = ProjectionPaging::SwipeEnd(c.start, c.end, c.page, kWidth, c.pages);
        EXPECT_EQ(turn.turned, c.turned) << c.start << " to " << c.end << " on page " << c.page;
        EXPECT_EQ(turn.page, c.pageAfter) << c.start << " to " << c.end << " on page " << c.page;
        if (c.turned) {
            EXPECT_FLOAT_EQ(turn.targetX, c.target) << c.start << " to " << c.end;
        }
    }
}

TEST(ProjectionPaging, TheStripSpringsBackIntoThePages) {
    struct Case {
        float x;
        int pages;
        float snapped;
    };
    // Only positions outside -(pages - 1) x 1500 to 0 move; -700 lies between two pages and stays.
    for (const Case& c : {Case{200, 2, 0}, Case{-700, 2, -700}, Case{-1700, 2, -1500}, Case{-200, 1, 0},
                          Case{-3000, 3, -3000}, Case{150, 0, 0}})
        EXPECT_FLOAT_EQ(ProjectionPaging::SnapX(c.x, kWidth, c.pages), c.snapped) << c.x << ", " << c.pages;
}

}  // namespace
}  // namespace NimboTest
