/*
 * Checks the plane arithmetic behind a mirror on bare glm values, with no scene or device. A plane
 * is a vec4 whose dot product with (x, y, z, 1) is zero on the plane and positive on the side the
 * normal points to. The tests follow the order in which a mirrored view is built: the reflection
 * matrix, the plane in camera space, then a projection whose near plane is that plane.
 */
#include "media/reflection/PlaneReflectionMath.h"

#include <gtest/gtest.h>

#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace NimboTest {
namespace {

using Nimbo::PlaneReflectionMath;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

// Drops w without dividing by it, which holds for affine matrices. The check of the last row in
// the first test keeps reflections within that rule.
glm::vec3 Apply(const glm::mat4& m, glm::vec3 point) { return glm::vec3(m * glm::vec4(point, 1)); }

TEST(PlaneReflectionMath, TheMirrorMovesWithTheOffsetAndReflectsAboutATiltedPlane) {
    const glm::vec3 up(0, 1, 0);
    struct Case {
        glm::vec3 position, normal;
        float offset;
        glm::vec3 point, mirrored;
    };
    const glm::vec3 tilted = glm::normalize(glm::vec3(0, 1, 1));
    // Heights reflect as 2h - y. With the surface at y 1 and an offset of 0.5 the mirror lies at
    // 1.5, so a point at y 2 lands at 3 - 2 = 1.
    const Case cases[] = {
        {{0, 0, 0}, up, 0, {1, 2, 3}, {1, -2, 3}},
        {{5, 1, -2}, up, 0, {1, 2, 3}, {1, 0, 3}},       // the surface's height, not its x and z
        {{0, 1, 0}, up, 0.5f, {1, 2, 3}, {1, 1, 3}},     // lifted to y = 1.5
        {{0, 0, 0}, tilted, 0, {0, 1, 1}, {0, -1, -1}},  // along the normal: through to the other side
        {{0, 0, 0}, tilted, 0, {0, 1, -1}, {0, 1, -1}},  // on the plane: stays
    };
    for (const Case& c : cases) {
        const glm::vec4 plane = PlaneReflectionMath::MirrorPlane(c.position, c.normal, c.offset);
        const glm::mat4 r = PlaneReflectionMath::ReflectionMatrix(plane);
        ExpectNear(Apply(r, c.point), c.mirrored, "mirrored");
        // A reflection is its own inverse, so a wrong scale or a stray translation shows here even
        // when the single result looks plausible.
        ExpectNear(Apply(r * r, c.point), c.point, "mirrored twice");
        EXPECT_EQ(glm::vec4(glm::row(r, 3)), glm::vec4(0, 0, 0, 1));
    }
}

TEST(PlaneReflectionMath, TheCameraSpacePlaneHoldsTheMirrorsPointsAndFacesUp) {
    const glm::mat4 view = glm::lookAt(glm::vec3(1, 3, 4), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const glm::vec3 p(0, 1, 0), n(0, 1, 0);
    const float offset = 0.25f;
    const glm::vec4 plane = PlaneReflectionMath::CameraSpacePlane(view, p, n, offset);
    EXPECT_NEAR(glm::length(glm::vec3(plane)), 1, 1e-5f);
    // Both points have y 1 + 0.25 = 1.25, the lifted height, and differ in x and z, so the whole
    // plane is tested and not one point.
    for (glm::vec3 onMirror : {glm::vec3(0, 1.25f, 0), glm::vec3(3, 1.25f, -2)})
        EXPECT_NEAR(glm::dot(plane, view * glm::vec4(onMirror, 1)), 0, 1e-4f);
    EXPECT_GT(glm::dot(plane, view * glm::vec4(0, 2, 0, 1)), 0);  // above the mirror: the positive side
    EXPECT_LT(glm::dot(plane, view * glm::vec4(0, 1, 0, 1)), 0);  // the surface itself lies below it
}

TEST(PlaneReflectionMath, TheObliqueNearPlaneIsTheClipPlaneAndCutsWhatLiesBelow) {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 1000.0f);
    // The eye stands at y -2, below the mirror, as a reflected camera does, which puts it on the
    // negative side of the clip plane.
    const glm::mat4 view = glm::lookAt(glm::vec3(0, -2, 3), glm::vec3(0, 0, -5), glm::vec3(0, 1, 0));
    const glm::vec4 clip = PlaneReflectionMath::CameraSpacePlane(view, {0, 0, 0}, {0, 1, 0}, 0);
    glm::vec4 oblique(0);
    const std::optional<glm::mat4> obliqueProjection =
        PlaneReflectionMath::ObliqueProjection(projection, clip, oblique);
    ASSERT_TRUE(obliqueProjection);
    const glm::mat4 m = *obliqueProjection;
    for (int row : {0, 1, 3}) EXPECT_EQ(glm::row(m, row), glm::row(projection, row)) << row;
    // Clip z is the scaled plane minus the w row. On the plane the first term is zero, so z = -w
    // and z / w is -1, the near limit. The other rows stay equal, so nothing shifts within the
    // picture.
    EXPECT_EQ(glm::row(m, 2), oblique - glm::row(projection, 3));
    auto ndcZ = [&](glm::vec3 world) {
        const glm::vec4 c = m * view * glm::vec4(world, 1);
        return c.z / c.w;
    };
    for (glm::vec3 onPlane : {glm::vec3(0, 0, -4), glm::vec3(2, 0, -8), glm::vec3(-1, 0, -20)})
        EXPECT_NEAR(ndcZ(onPlane), -1, 1e-3f);  // on the near plane
    EXPECT_LT(ndcZ({0, -0.5f, -6}), -1);        // below the mirror: clipped
    const float above = ndcZ({0, 0.5f, -6});
    EXPECT_GT(above, -1);
    EXPECT_LT(above, 1);
}

TEST(PlaneReflectionMath, APlaneThatCannotBeScaledGivesNoProjection) {
    // The scale is taken at the corner (sgn x, sgn y, 1, 1) brought back into
    // camera space: (0.5, 0.5, 1, 1) here, which the plane passes through.
    const glm::mat4 projection = glm::scale(glm::mat4(1.0f), {2, 2, 1});
    // At that corner the dot product is 0.5 + 0.5 - 1 = 0, which leaves nothing to divide the
    // scale by.
    const glm::vec4 throughCorner(1, 1, -1, 0);
    struct Case {
        const char* what;
        glm::mat4 projection;
        glm::vec4 plane;
    };
    const Case cases[] = {
        {"a plane through the far corner", projection, throughCorner},
        {"a projection without inverse", glm::mat4(0.0f), {0, 1, 0, -1}},
    };
    for (const Case& c : cases) {
        glm::vec4 oblique(7);
        EXPECT_FALSE(PlaneReflectionMath::ObliqueProjection(c.projection, c.plane, oblique)) << c.what;
    }
}

TEST(PlaneReflectionMath, SgnIsThreeWay) {
    EXPECT_EQ(PlaneReflectionMath::sgn(2.5f), 1);
    EXPECT_EQ(PlaneReflectionMath::sgn(-0.1f), -1);
    // Zero stays 0, so a plane with no x or y part gets 0 for that coordinate of the corner.
    EXPECT_EQ(PlaneReflectionMath::sgn(0), 0);
}

}  // namespace
}  // namespace NimboTest
