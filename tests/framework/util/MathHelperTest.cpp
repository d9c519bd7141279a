/*
 * Checks the point where an infinite line meets a plane given by a normal and one of its points.
 */
#include "framework/util/MathHelper.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace VadevFramework {
namespace {

TEST(MathHelper, LineMeetsPlane) {
    const glm::vec3 normal{0, 0, 1}, planePoint{5, 5, 3};
    struct Case {
        glm::vec3 point, direct, expected;
    };
    // In the second case z must rise by 3, so the line takes three steps of (1, 0, 1) from (1, 1,
    // 0) to (4, 1, 3).
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 2}, {0, 0, 3}}, Case{{1, 1, 0}, {1, 0, 1}, {4, 1, 3}},
                          // The line is infinite: a plane behind the direction is met as well.
                          Case{{0, 0, 5}, {0, 0, 7}, {0, 0, 3}}}) {
        const glm::vec3 hit = MathHelper::GetIntersectWithLineAndPlane(c.point, c.direct, normal, planePoint);
        EXPECT_LT(glm::distance(hit, c.expected), 1e-5f);
    }
}

TEST(MathHelper, ParallelLineGivesNonFinitePoint) {
    const glm::vec3 hit = MathHelper::GetIntersectWithLineAndPlane({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, 3});
    // No error is raised for a parallel line; callers must test the result with isfinite.
    EXPECT_FALSE(std::isfinite(hit.x));
}

}  // namespace
}  // namespace VadevFramework
