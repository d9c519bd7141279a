/*
 * Checks the curve functions against points worked out by hand. CubicLerp evaluates three control
 * points at one t, and Caculate samples a curve of any degree at evenly spaced steps.
 */
#include "framework/util/Bezier.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace VadevFramework {
namespace {

TEST(Bezier, CubicLerpIsTheQuadraticCurve) {
    const glm::vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 4};
    EXPECT_LT(glm::distance(Bezier::CubicLerp(0, p0, p1, p2), p0), 1e-5f);
    // The weights at one half are 1/4, 1/2 and 1/4: x is 0 + 0.5 + 0.5 = 1, y is 0.5 x 2 = 1 and z
    // is 0.25 x 4 = 1.
    EXPECT_LT(glm::distance(Bezier::CubicLerp(0.5f, p0, p1, p2), glm::vec3(1, 1, 1)), 1e-5f);
    EXPECT_LT(glm::distance(Bezier::CubicLerp(1, p0, p1, p2), p2), 1e-5f);
}

TEST(Bezier, CaculateSamplesBeforeTheLastControlPoint) {
    const std::vector<glm::vec3> quadratic{{0, 0, 0}, {1, 2, 0}, {2, 0, 4}};
    const auto points = Bezier::Caculate(quadratic, 4);
    ASSERT_EQ(points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // With four samples t is 0, 0.25, 0.5 and 0.75, so the curve's end at t = 1 is not among
        // the points.
        const float t = static_cast<float>(i) / 4;
        const glm::vec3 expected = Bezier::CubicLerp(t, quadratic[0], quadratic[1], quadratic[2]);
        EXPECT_LT(glm::distance(points[i], expected), 1e-5f) << i;
    }
}

TEST(Bezier, CaculateOfHigherDegree) {
    const std::vector<glm::vec3> cubic{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 6}};
    const auto points = Bezier::Caculate(cubic, 2);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_LT(glm::distance(points[0], cubic[0]), 1e-5f);
    // t = 0.5: (p0 + 3 p1 + 3 p2 + p3) / 8
    EXPECT_LT(glm::distance(points[1], glm::vec3(1.5f, 2.25f, 0.75f)), 1e-5f);
}

TEST(Bezier, TooFewControlPointsGiveNothing) {
    EXPECT_TRUE(Bezier::Caculate({}, 5).empty());
    EXPECT_TRUE(Bezier::Caculate({{1, 1, 1}}, 5).empty());
    // Here the control points would do, but zero samples are asked for, and the result is empty
    // too.
    EXPECT_TRUE(Bezier::Caculate({{0, 0, 0}, {1, 1, 1}}, 0).empty());
}

}  // namespace
}  // namespace VadevFramework
